#include "game/runner/AddChangeMesh.h"

#include "game/runner/ExecutionOrder.h"

namespace zd {

void AddChangeMesh::OnStart() {
}

}  // namespace zd

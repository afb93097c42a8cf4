/*
 * Turns a UTF-8 string and a style into textured quads, with Layout as the cached entry point. On
 * a cache miss the text is decoded into paragraphs, laid out at falling scales until it fits its
 * box, and the chosen trial is placed using glyph bitmaps kept in the atlas. Shaping and rastering
 * share the font faces and their current pixel size, so the size is set before each use. The atlas
 * generation ties cached glyphs and layouts to one page: when it changes, both are rebuilt.
 */
#include "engine/desktop/TextEngine.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <fribidi.h>
#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/text/BidiParagraph.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RichText.h"

namespace eng {

namespace {

// Reaching this count empties the whole cache instead of evicting one entry, so a reference
// returned by Layout may not outlive a later miss.
constexpr size_t kMaxCachedLayouts = 1024;
constexpr int kMaxPixelSize = 512;
constexpr int kMaxFallbackFaces = 16;

#ifndef __EMSCRIPTEN__
// Fontconfig's configuration is shared by every engine; the last one to go releases it.
int gFontconfigUsers = 0;
#endif

struct CharAttr {
    Color color;
    int pixelSize = 28;
    bool bold = false, italic = false;
    int face = 0;
    int level = 0;
};

}  // namespace

struct TextEngine::Impl {
    struct Face {
        FT_Face ft = nullptr;
        hb_font_t* hb = nullptr;
        std::string file;
        int index = 0;
        std::string name;
        int currentPx = 0;
        float ascender = 0.93f, descender = 0.24f, height = 1.17f;  // per pixel of size
    };
    // left and top are the bitmap's offsets from the pen, top measured upward from the baseline.
    // drawn stays false for a space or a failed glyph, and that result is cached too.
    struct CachedGlyph {
        GlyphAtlas::Slot slot;
        int left = 0, top = 0;
        bool drawn = false;
    };

    FT_Library library = nullptr;
    // Index 0 is the interface font. Faces are only appended, because faceForChar, the glyph keys
    // and shaped runs hold indices into this vector.
    std::vector<Face> faces;
    // Also remembers 0 for a character that no fallback has, so the font search is not repeated
    // for it.
    std::unordered_map<uint32_t, int> faceForChar;
    std::unordered_map<uint64_t, CachedGlyph> glyphs;
    uint64_t glyphGeneration = 0;
    bool fontconfigReady = false;

    // HarfBuzz fonts go first because each holds its own reference to its FreeType face; the
    // library goes last because the faces belong to it.
    ~Impl() {
        for (Face& f : faces) {
            if (f.hb) hb_font_destroy(f.hb);
            if (f.ft) FT_Done_Face(f.ft);
        }
        if (library) FT_Done_FreeType(library);
#ifndef __EMSCRIPTEN__
        // An engine whose FcInit failed was never counted, so fontconfigReady is tested before the
        // count is lowered.
        if (fontconfigReady && --gFontconfigUsers == 0) FcFini();
#endif
    }

    // Returns the index of a face already loaded from the same file, else appends a new one; -1
    // means FreeType could not open it or it has no scalable outlines. Appending may move the
    // vector's storage, so hold no Face reference across a call.
    int LoadFace(const std::string& file, int index) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].file == file && faces[i].index == index) return static_cast<int>(i);
        Face f;
        if (FT_New_Face(library, file.c_str(), index, &f.ft) != 0) return -1;
        if (!FT_IS_SCALABLE(f.ft)) {
            FT_Done_Face(f.ft);
            return -1;
        }
        f.file = file;
        f.index = index;
        f.name = std::string(f.ft->family_name ? f.ft->family_name : "?") + " " +
                 (f.ft->style_name ? f.ft->style_name : "");
        if (f.ft->units_per_EM > 0) {
            f.ascender = static_cast<float>(f.ft->ascender) / f.ft->units_per_EM;
            f.descender = -static_cast<float>(f.ft->descender) / f.ft->units_per_EM;
            f.height = static_cast<float>(f.ft->height) / f.ft->units_per_EM;
        }
        // The size is set before the HarfBuzz font is made because hb-ft takes its scale from the
        // face at that moment; currentPx must record the same size.
        FT_Set_Pixel_Sizes(f.ft, 0, 28);
        f.currentPx = 28;
        f.hb = hb_ft_font_create_referenced(f.ft);
        faces.push_back(f);
        return static_cast<int>(faces.size()) - 1;
    }

#ifdef __EMSCRIPTEN__
    // The browser has no fontconfig: the page packs its fonts under /fonts, the interface
    // font first, then the fallbacks a character it lacks is looked for in, in this order.
    static constexpr const char* kPageFonts[] = {
        "/fonts/DejaVuSans-Bold.ttf", "/fonts/NotoSansArabic-Bold.ttf", "/fonts/NotoSansCJK-Bold.otf"};

    bool Init() {
        if (FT_Init_FreeType(&library) != 0) return false;
        return LoadFace(kPageFonts[0], 0) == 0;
    }

    int AskFontconfig(uint32_t cp) {
        for (size_t i = 1; i < std::size(kPageFonts); ++i) {
            int face = LoadFace(kPageFonts[i], 0);
            if (face > 0 && Has(face, cp)) return face;
        }
        return 0;
    }
#else
    static bool PatternFile(FcPattern* p, std::string& file, int& index) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &path) != FcResultMatch || !path) return false;
        file = reinterpret_cast<const char*>(path);
        index = 0;
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        return true;
    }

    bool Init() {
        if (FT_Init_FreeType(&library) != 0) return false;
        fontconfigReady = FcInit() == FcTrue;
        if (!fontconfigReady) return false;
        ++gFontconfigUsers;
        // Fontconfig answers with its nearest match even when the named family is absent, so the
        // later names matter when that match cannot be opened. A failed LoadFace appends nothing,
        // so the first success still gets index 0.
        for (const char* name : {"DejaVu Sans:bold", "sans-serif:bold", "sans-serif"}) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            FcPattern* match = FcFontMatch(nullptr, pattern, &result);
            FcPatternDestroy(pattern);
            std::string file;
            int index = 0;
            bool ok = match && PatternFile(match, file, index) && LoadFace(file, index) == 0;
            if (match) FcPatternDestroy(match);
            if (ok) return true;
        }
        return false;
    }

#endif

    bool Has(int face, uint32_t cp) const {
        return FT_Get_Char_Index(faces[static_cast<size_t>(face)].ft, cp) != 0;
    }

    // The face that draws a character: the interface font, else a loaded fallback, else the
    // first font fontconfig sorts for it that has it; the interface font (its box) when none.
    int FaceFor(uint32_t cp) {
        if (faces.empty()) return -1;
        if (cp < 0x80 || Has(0, cp)) return 0;
        if (auto it = faceForChar.find(cp); it != faceForChar.end()) return it->second;
        int chosen = 0;
        for (size_t i = 1; i < faces.size() && chosen == 0; ++i)
            if (Has(static_cast<int>(i), cp)) chosen = static_cast<int>(i);
        if (chosen == 0 && faces.size() < kMaxFallbackFaces) chosen = AskFontconfig(cp);
        faceForChar[cp] = chosen;
        return chosen;
    }

#ifndef __EMSCRIPTEN__
    int AskFontconfig(uint32_t cp) {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, cp);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        // FcFontSort ranks fonts by closeness to the pattern without dropping those that lack the
        // character, so each font's character set is checked below.
        FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        int chosen = 0;
        for (int i = 0; set && i < set->nfont && chosen == 0; ++i) {
            FcCharSet* has = nullptr;
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
                !FcCharSetHasChar(has, cp))
                continue;
            std::string file;
            int index = 0;
            if (!PatternFile(set->fonts[i], file, index)) continue;
            int face = LoadFace(file, index);
            // face > 0 rejects both a failed load (-1) and the interface font (0), which FaceFor
            // already found lacking. Has then confirms the glyph in FreeType's own character map.
            if (face > 0 && Has(face, cp)) chosen = face;
        }
        if (set) FcFontSetDestroy(set);
        FcCharSetDestroy(chars);
        FcPatternDestroy(pattern);
        return chosen;
    }

#endif

    // Without hb_ft_font_changed HarfBuzz would keep measuring at the previous size. The early
    // return relies on currentPx matching what FreeType was last given.
    void SetSize(int face, int px) {
        Face& f = faces[static_cast<size_t>(face)];
        if (f.currentPx == px) return;
        FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(px));
        hb_ft_font_changed(f.hb);
        f.currentPx = px;
    }

    // Returns a cached glyph, or renders one and packs it into the atlas. The reference lasts
    // until the glyph map is next cleared, which a later call does when the page is full or has
    // been renewed.
    const CachedGlyph& Raster(GlyphAtlas& atlas, int face, uint32_t glyph, int px, bool bold, bool italic) {
        if (glyphGeneration != atlas.Generation()) {
            glyphs.clear();
            glyphGeneration = atlas.Generation();
        }
        // The fields occupy separate bits: glyph index below 32, italic at 38, bold at 39, pixel
        // size from 40 and face from 56. Sizes up to 512 need ten bits, 40 to 49, so they stay
        // clear of the face.
        uint64_t key = (static_cast<uint64_t>(face) << 56) ^ (static_cast<uint64_t>(px) << 40) ^
                       (static_cast<uint64_t>(bold) << 39) ^ (static_cast<uint64_t>(italic) << 38) ^ glyph;
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        // The entry is made before rendering, so each early return below leaves a remembered
        // undrawn glyph and the work is not repeated on this page.
        CachedGlyph& out = glyphs[key];
        SetSize(face, px);
        FT_Face ft = faces[static_cast<size_t>(face)].ft;
        // Embedded bitmaps are refused so that emboldening and slanting work on an outline. Both
        // come after HarfBuzz's measuring, so they change the picture and not the advance.
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return out;
        if (bold) FT_GlyphSlot_Embolden(ft->glyph);
        if (italic) FT_GlyphSlot_Oblique(ft->glyph);
        if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
        const FT_Bitmap& bm = ft->glyph->bitmap;
        if (bm.width == 0 || bm.rows == 0) return out;
        out.left = ft->glyph->bitmap_left;
        out.top = ft->glyph->bitmap_top;
        out.drawn = atlas.Insert(static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.buffer, bm.pitch,
                                 out.slot);
        if (!out.drawn) {
            // The page is full: start a new one; the caller lays its text out again.
            atlas.Reset();
            glyphs.clear();
            glyphGeneration = atlas.Generation();
            // Clearing the map destroyed the entry that out refers to, so a static undrawn glyph
            // is returned instead.
            static const CachedGlyph kNone;
            return kNone;
        }
        return out;
    }

    struct Run {
        int start, end;  // characters [start, end) of the paragraph
        CharAttr attr;
    };
    struct Glyph {
        uint32_t index;
        // Index into the whole paragraph, not the run, because ShapeRun gives HarfBuzz the full
        // character array.
        int cluster;
        float advance, offsetX, offsetY;
    };
    struct ShapedRun {
        Run run;
        std::vector<Glyph> glyphs;  // display order within the run
    };

    // Shaping: the paragraph's characters in runs of one face, size, style and direction,
    // each shaped by HarfBuzz at `scale` times its own size (glyphs in display order within
    // the run), and the advance of each character (a ligature's on its first one).
    struct ShapedParagraph {
        BidiParagraph bidi;
        std::vector<ShapedRun> runs;
        std::vector<float> advance;
    };
    // Writes level and face into attrs, then starts a new run wherever these or the size, bold or
    // italic change. Levels 0 0 1 1 0 with equal styles and faces give runs [0,2), [2,4) and
    // [4,5).
    ShapedParagraph ShapeParagraph(const std::vector<uint32_t>& cps, std::vector<CharAttr>& attrs,
                                   float scale) {
        const int n = static_cast<int>(cps.size());
        ShapedParagraph out{BidiParagraph(cps), {}, std::vector<float>(static_cast<size_t>(n), 0)};
        for (int i = 0; i < n; ++i) {
            CharAttr& a = attrs[static_cast<size_t>(i)];
            a.level = out.bidi.Level(i);
            a.face = FaceFor(cps[static_cast<size_t>(i)]);
        }
        int start = 0;
        // Colour is not compared, so a colour change inside a word does not split a ligature;
        // Order picks the colour per character.
        auto same = [](const CharAttr& a, const CharAttr& b) {
            return a.face == b.face && a.pixelSize == b.pixelSize && a.bold == b.bold &&
                   a.italic == b.italic && a.level == b.level;
        };
        // i goes one past the last character so that the same code closes the final run.
        for (int i = 1; i <= n; ++i) {
            if (i < n && same(attrs[static_cast<size_t>(i)], attrs[static_cast<size_t>(start)])) continue;
            ShapedRun sr{{start, i, attrs[static_cast<size_t>(start)]}, {}};
            // Only the run's copy is scaled; attrs keeps the unscaled size, so repeated tries do
            // not compound. A 28 pixel character at scale 0.72 gives 20.16, rounded to 20.
            sr.run.attr.pixelSize =
                std::clamp(static_cast<int>(std::lround(static_cast<float>(sr.run.attr.pixelSize) * scale)),
                           1, kMaxPixelSize);
            ShapeRun(cps, sr);
            out.runs.push_back(std::move(sr));
            start = i;
        }
        // Several glyphs may share a cluster, such as a letter and its marks, so advances are
        // summed; a character without a glyph of its own stays 0.
        for (auto& r : out.runs)
            for (auto& g : r.glyphs)
                if (g.cluster >= 0 && g.cluster < n) out.advance[static_cast<size_t>(g.cluster)] += g.advance;
        return out;
    }

    void ShapeRun(const std::vector<uint32_t>& cps, ShapedRun& sr) {
        const CharAttr& a = sr.run.attr;
        if (a.face < 0) return;
        SetSize(a.face, a.pixelSize);
        hb_buffer_t* buf = hb_buffer_create();
        // The whole paragraph is passed with the run as a window into it, so HarfBuzz sees the
        // neighbours across run borders, which Arabic joining depends on.
        hb_buffer_add_codepoints(buf, cps.data(), static_cast<int>(cps.size()),
                                 static_cast<unsigned>(sr.run.start), sr.run.end - sr.run.start);
        // Odd bidi levels are right-to-left. The direction is set first because the guess that
        // follows fills in only what is still unset.
        hb_buffer_set_direction(buf, (a.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buf);
        hb_shape(faces[static_cast<size_t>(a.face)].hb, buf, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        sr.glyphs.reserve(count);
        for (unsigned i = 0; i < count; ++i)
            sr.glyphs.push_back({info[i].codepoint, static_cast<int>(info[i].cluster),
                                 pos[i].x_advance / 64.0f, pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f});
        hb_buffer_destroy(buf);
    }
};

TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {
    // Failure is not fatal: faces stays empty, Ready answers false and Layout returns empty
    // layouts.
    if (!impl_->Init()) Log::Error("TEXT: no usable font found through fontconfig; texts are not drawn");
}

TextEngine::~TextEngine() = default;

bool TextEngine::Ready() const {
    return !impl_->faces.empty();
}

std::string TextEngine::FaceName(int face) const {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size())) return "";
    return impl_->faces[static_cast<size_t>(face)].name;
}

bool TextEngine::GlyphHasOutline(int face, uint32_t glyph, float pixelSize) {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size()) || glyph == 0) return false;
    impl_->SetSize(face, std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize));
    FT_Face ft = impl_->faces[static_cast<size_t>(face)].ft;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP) != 0) return false;
    return ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE && ft->glyph->outline.n_points > 0;
}

namespace {

struct PlacedGlyph {
    uint32_t index;
    int face, px;
    bool bold, italic;
    float x, y;  // pen position relative to the line start and baseline
    Color color;
    int cluster;
    float advance;
};

struct LineOut {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    int maxPx = 0;
    bool rightToLeft = false;
};

}  // namespace

// A text's characters with their style, paragraph by paragraph (split at line breaks).
struct TextEngine::Paragraph {
    std::vector<uint32_t> cps;
    std::vector<CharAttr> attrs;
};

namespace {

std::vector<TextEngine::Paragraph> Paragraphs(std::string_view text, const TextStyle& style, int basePx) {
    std::vector<TextRun> styled;
    if (style.richText)
        styled = RichText::Parse(text, style.color);
    else
        styled.push_back({std::string(text), style.color, false, false, 0});
    // Starting with one paragraph makes an empty text one blank line; a text ending in a line
    // break gets a blank last line.
    std::vector<TextEngine::Paragraph> paragraphs(1);
    std::vector<uint32_t> cps;
    for (const TextRun& run : styled) {
        CharAttr a;
        a.color = run.color;
        a.bold = run.bold;
        a.italic = run.italic;
        // <size=N> is in the label's own units, scaled to the screen like its font size.
        a.pixelSize =
            run.size > 0
                ? std::clamp(static_cast<int>(std::lround(static_cast<float>(run.size) * style.sizeScale)), 1,
                             kMaxPixelSize)
                : basePx;
        cps.clear();
        DecodeUtf8(run.text, cps);
        for (uint32_t cp : cps) {
            if (cp == '\n') {
                paragraphs.emplace_back();
                continue;
            }
            // Dropping the carriage return leaves a CR LF pair as a single break. Tabs become
            // spaces and other characters below 0x20 vanish, so they never reach shaping.
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            if (cp < 0x20) continue;
            paragraphs.back().cps.push_back(cp);
            paragraphs.back().attrs.push_back(a);
        }
    }
    return paragraphs;
}

}  // namespace

// Ordering: the pieces of the shaped runs that fall on one line, put into display order by
// FriBidi's reordering of the line, and their glyphs placed along it.
struct TextEngine::LineOrder {
    // Cuts the shaped runs to one line's characters and sets the pieces side by side from the
    // left. Glyphs inside a run are already in display order, so only the pieces are sorted.
    // missing is added to, not reset, so it builds up over a trial's lines.
    static LineOut Order(const Impl::ShapedParagraph& shaped, const std::vector<CharAttr>& attrs,
                         const LineRange& range, int basePx, int& missing) {
        LineOut line;
        line.maxPx = basePx;
        line.rightToLeft = shaped.bidi.RightToLeft();
        struct Piece {
            const Impl::ShapedRun* run;
            int from, to, visual;
        };
        // visual lists logical indices in display order and shownAt is its inverse. For range
        // [4,7) shown as 6, 5, 4, shownAt becomes 2, 1, 0: character 4 stands at place 2.
        const std::vector<int> visual = shaped.bidi.VisualOrder(range.start, range.end);
        std::vector<int> shownAt(static_cast<size_t>(std::max(0, range.end - range.start)));
        for (size_t k = 0; k < visual.size(); ++k)
            shownAt[static_cast<size_t>(visual[k] - range.start)] = static_cast<int>(k);
        std::vector<Piece> pieces;
        for (auto& r : shaped.runs) {
            int from = std::max(range.start, r.run.start), to = std::min(range.end, r.run.end);
            if (from >= to) continue;
            int first = shownAt[static_cast<size_t>(from - range.start)];
            for (int i = from + 1; i < to; ++i)
                first = std::min(first, shownAt[static_cast<size_t>(i - range.start)]);
            pieces.push_back({&r, from, to, first});
        }
        std::sort(pieces.begin(), pieces.end(),
                  [](const Piece& a, const Piece& b) { return a.visual < b.visual; });
        float pen = 0;
        for (auto& pc : pieces) {
            const CharAttr& ra = pc.run->run.attr;
            line.maxPx = std::max(line.maxPx, ra.pixelSize);
            for (auto& g : pc.run->glyphs) {
                // A run cut by a line break is visited for each of its lines; a glyph goes to the
                // line that holds its cluster's character.
                if (g.cluster < pc.from || g.cluster >= pc.to) continue;
                const CharAttr& ca = attrs[static_cast<size_t>(g.cluster)];
                line.glyphs.push_back({g.index, ra.face, ra.pixelSize, ra.bold, ra.italic, pen + g.offsetX,
                                       g.offsetY, ca.color, g.cluster, g.advance});
                if (g.index == 0) ++missing;
                pen += g.advance;
            }
        }
        line.width = pen;
        return line;
    }
};

std::vector<ShapedGlyph> TextEngine::ShapeLine(std::string_view utf8, float pixelSize) {
    std::vector<ShapedGlyph> out;
    if (!Ready()) return out;
    std::vector<uint32_t> cps = DecodeUtf8(utf8);
    CharAttr base;
    base.pixelSize = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
    std::vector<CharAttr> attrs(cps.size(), base);
    auto shaped = impl_->ShapeParagraph(cps, attrs, 1);
    int missing = 0;
    LineRange all{0, static_cast<int>(cps.size()), 0};
    LineOut line = LineOrder::Order(shaped, attrs, all, base.pixelSize, missing);
    for (auto& g : line.glyphs)
        out.push_back({g.index, g.face, static_cast<uint32_t>(g.cluster), g.advance});
    return out;
}

namespace {

// Below this share of its size a one-line label wraps instead of shrinking further; below
// kSmallestScale a wrapped one stops shrinking unless nothing else keeps it in its box.
constexpr float kShrinkBeforeWrap = 0.72f;
constexpr float kSmallestScale = 0.45f;
constexpr int kSmallestPixelSize = 6;
// Shared by all the shrinking passes of one Fit call, counting the first full-size layout; each
// try shapes the whole text again.
constexpr int kMaxFitTries = 24;

}  // namespace

// Breaking and fitting: the paragraphs laid out in lines at one scale, wrapped or not.
struct TextEngine::Trial {
    std::vector<LineOut> lines;
    float width = 0, height = 0;
    bool fits = false;
};

// Shapes, breaks and orders the paragraphs at one scale, then measures the block against the box.
// missing restarts at 0 on each try, and Fit returns the last trial it made, so the count belongs
// to that trial. At least one face must be loaded, which Layout checks first.
TextEngine::Trial TextEngine::TryLayout(std::vector<Paragraph>& paragraphs, const TextStyle& style,
                                        int basePx, float scale, bool wrap, int& missing, bool insideWords) {
    Trial t;
    const int px =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(basePx) * scale)), 1, kMaxPixelSize);
    const float lineHeightPerPx = impl_->faces[0].height;
    missing = 0;
    for (Paragraph& p : paragraphs) {
        if (p.cps.empty()) {
            LineOut empty;
            empty.maxPx = px;
            t.lines.push_back(empty);
            continue;
        }
        auto shaped = impl_->ShapeParagraph(p.cps, p.attrs, scale);
        auto ranges = LineBreaker::Break(p.cps, shaped.advance, wrap ? style.boxWidth : 0, insideWords);
        for (const LineRange& r : ranges)
            t.lines.push_back(LineOrder::Order(shaped, p.attrs, r, px, missing));
    }
    for (auto& l : t.lines) {
        t.width = std::max(t.width, l.width);
        t.height += lineHeightPerPx * static_cast<float>(l.maxPx);
    }
    // Half a pixel of tolerance avoids shrinking over fractions: a width of 200.4 fits a box of
    // 200, 200.6 does not.
    constexpr float kSlack = 0.5f;
    t.fits = (style.boxWidth <= 0 || t.width <= style.boxWidth + kSlack) &&
             (style.boxHeight <= 0 || t.height <= style.boxHeight + kSlack);
    return t;
}

// Shrink-to-fit, then word wrap: a label that is too long for its box first shrinks (down to
// kShrinkBeforeWrap of its size), then wraps at word boundaries, shrinking further as needed.
// A box with room for two lines at full size wraps first, as its design expects.
TextEngine::Trial TextEngine::Fit(std::vector<Paragraph>& paragraphs, const TextStyle& style, int basePx,
                                  int& missing) {
    Trial t = TryLayout(paragraphs, style, basePx, 1, false, missing);
    // Without a box width the text is not shrunk, even when it is taller than the box.
    if (t.fits || style.boxWidth <= 0) return t;
    int tries = 1;
    const float lineHeight = impl_->faces[0].height * static_cast<float>(basePx);
    const bool roomForTwo = style.boxHeight <= 0 || style.boxHeight >= 2 * lineHeight;
    // Tries falling scales until one fits and is stored in t; reaching the floor or the shared try
    // limit returns false and leaves t alone.
    auto shrinkTo = [&](float scale, bool wrap, float floor) {
        while (tries < kMaxFitTries && scale >= floor) {
            ++tries;
            Trial next = TryLayout(paragraphs, style, basePx, scale, wrap, missing);
            if (next.fits) {
                t = std::move(next);
                return true;
            }
            // Straight to the scale the measure asks for when it is far off, else a small step.
            float need = 1;
            if (style.boxWidth > 0 && next.width > 0 && !wrap)
                need = std::min(need, style.boxWidth / next.width);
            if (style.boxHeight > 0 && next.height > 0) need = std::min(need, style.boxHeight / next.height);
            // Each step shrinks by at least 6 percent and at most half. From scale 1, a need of
            // 0.7 gives 0.7, 0.98 gives 0.94 and 0.3 gives 0.5.
            scale = std::min(scale * 0.94f, scale * std::max(need, 0.5f));
        }
        return false;
    };
    // At a base of 28 the floor is 0.45, since 6 / 28 is smaller; at 10 it is 0.6.
    const float floor =
        std::max(kSmallestScale, static_cast<float>(kSmallestPixelSize) / static_cast<float>(basePx));
    if (!roomForTwo) {
        // If the height allows, 200 pixels of text in a box 180 wide needs 0.9 and shrinks on one
        // line; 300 pixels needs 0.6, below 0.72, and goes straight to wrapping.
        float need = std::min(style.boxWidth / std::max(t.width, 1.0f),
                              style.boxHeight > 0 ? style.boxHeight / std::max(t.height, 1.0f) : 1.0f);
        if (need >= kShrinkBeforeWrap && shrinkTo(std::min(1.0f, need), false, kShrinkBeforeWrap)) return t;
    }
    if (shrinkTo(1, true, floor)) return t;
    // Nothing kept it in the box at a readable size: smaller still, down to a few pixels.
    const float last = static_cast<float>(kSmallestPixelSize) / static_cast<float>(basePx);
    // At a base of 28 this pass starts at 0.405 and may go down to about 0.21. When the pixel
    // limit already set the floor, it makes no try.
    if (shrinkTo(floor * 0.9f, true, last)) return t;
    // The last resort may break inside words and is returned whether it fits or not.
    t = TryLayout(paragraphs, style, basePx, std::max(last, 0.01f), true, missing, true);
    return t;
}

// Placing: the lines stacked in the box by the alignment, a right-to-left paragraph's lines
// mirrored to the other side, each glyph rastered into the atlas.
void TextEngine::Place(const Trial& t, const TextStyle& style, TextLayout& layout) {
    const Impl::Face& primary = impl_->faces[0];
    const int align = static_cast<int>(style.alignment);
    // The alignments count row by row: value 5 gives column 2 and row 1, right and middle.
    const int column = align % 3, row = align / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // top is the y of the current line's upper edge, with y growing upward. A block 60 high in a
    // box of 100 starts at 100, 80 or 60 for upper, middle and lower.
    float top = row == 0 ? style.boxHeight : row == 1 ? (style.boxHeight + t.height) * 0.5f : t.height;
    const float atlasSide = static_cast<float>(atlas_.Side());
    for (auto& l : t.lines) {
        float px = static_cast<float>(l.maxPx);
        float lineHeight = primary.height * px;
        // The line's extra leading is shared above and below its glyphs.
        float baseline =
            top - primary.ascender * px - (primary.height - primary.ascender - primary.descender) * px * 0.5f;
        const int side = l.rightToLeft && column != 1 ? 2 - column : column;
        float x0 = side == 0 ? 0 : side == 1 ? (style.boxWidth - l.width) * 0.5f : style.boxWidth - l.width;
        for (auto& g : l.glyphs) {
            ++layout.glyphs;
            // This may start a new atlas page partway through, which outdates the quads already
            // added; Layout notices the changed generation and lays the text out again.
            const auto& cg = impl_->Raster(atlas_, g.face, g.index, g.px, g.bold, g.italic);
            if (!cg.drawn) continue;
            float gx = std::round(x0 + g.x) + static_cast<float>(cg.left);
            float gy = std::round(baseline + g.y) + static_cast<float>(cg.top);
            GlyphQuad q;
            q.x0 = gx;
            q.x1 = gx + static_cast<float>(cg.slot.w);
            q.y1 = gy;
            q.y0 = gy - static_cast<float>(cg.slot.h);
            q.u0 = static_cast<float>(cg.slot.x) / atlasSide;
            q.u1 = static_cast<float>(cg.slot.x + cg.slot.w) / atlasSide;
            // v grows downward while y grows upward, so v0 goes with the top edge y1.
            q.v0 = static_cast<float>(cg.slot.y) / atlasSide;
            q.v1 = static_cast<float>(cg.slot.y + cg.slot.h) / atlasSide;
            q.color = g.color;
            layout.quads.push_back(q);
        }
        top -= lineHeight;
    }
    layout.width = t.width;
    layout.height = t.height;
    layout.lines = static_cast<int>(t.lines.size());
}

const TextLayout& TextEngine::Layout(std::string_view text, const TextStyle& style) {
    char keyTail[160];
    // A style field that affects the result has to be in this key, or different styles would share
    // one layout. Values are compared as printed: box widths 100.02 and 100.04 both read 100.0 and
    // share an entry.
    std::snprintf(keyTail, sizeof keyTail, "|%.2f|%.3f,%.3f,%.3f,%.3f|%d|%d|%.1f|%.1f|%.3f", style.pixelSize,
                  style.color.r, style.color.g, style.color.b, style.color.a,
                  static_cast<int>(style.alignment), style.richText ? 1 : 0, style.boxWidth, style.boxHeight,
                  style.sizeScale);
    std::string key(text);
    key += keyTail;
    // An entry from an older atlas page has coordinates for glyphs that are gone, so it counts as
    // a miss and is overwritten below.
    if (auto it = cache_.find(key); it != cache_.end() && it->second.atlasGeneration == atlas_.Generation())
        return it->second;
    if (cache_.size() >= kMaxCachedLayouts) cache_.clear();
    TextLayout& layout = cache_[key];
    layout = TextLayout{};
    if (!Ready()) return layout;
    const uint64_t generationAtStart = atlas_.Generation();

    const int basePx = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, kMaxPixelSize);
    std::vector<Paragraph> paragraphs = Paragraphs(text, style, basePx);
    int missing = 0;
    Trial fitted = Fit(paragraphs, style, basePx, missing);
    layout.missingGlyphs = missing;
    Place(fitted, style, layout);
    if (atlas_.Generation() != generationAtStart && !relayout_) {
        // The page filled up while this text was placed: once more on the fresh page.
        Log::Warning("TEXT: glyph page full, starting a new one");
        // This destroys the entry that layout refers to, so only the second call's result may be
        // returned. relayout_ keeps that call from starting a third.
        cache_.clear();
        relayout_ = true;
        const TextLayout& again = Layout(text, style);
        relayout_ = false;
        return again;
    }
    layout.atlasGeneration = atlas_.Generation();
    return layout;
}

}  // namespace eng

/*
 * Turns UTF-8 text into coloured quads that point into a glyph atlas. Layout decodes and styles
 * the text, has Impl choose faces and shape runs, breaks the lines, puts them in display order and
 * rasterises each glyph through Raster; ShapeLine stops after shaping one line. Fontconfig finds
 * the fonts, FreeType loads and draws them, FriBidi gives the direction levels and HarfBuzz the
 * glyphs. Layouts and glyph slots are cached, and both hold only for the atlas generation they
 * were made in. Face 0 is the interface font; without it nothing is laid out.
 */
#include "engine/desktop/TextEngine.h"

#include <fontconfig/fontconfig.h>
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
#include "engine/ui/RichText.h"

namespace eng {

namespace {

// On reaching this many layouts the whole cache is emptied, not just its oldest entries.
constexpr size_t kMaxCachedLayouts = 1024;
constexpr int kMaxPixelSize = 512;
// Counts the interface font too. Once this many faces are loaded fontconfig is no longer asked,
// and a character none of them has goes to face 0.
constexpr int kMaxFallbackFaces = 16;

// Fontconfig's configuration is shared by every engine; the last one to go releases it.
int gFontconfigUsers = 0;

// Valid UTF-8 to code points; anything else becomes U+FFFD, one per bad byte.
void DecodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // These values stand unless a whole sequence proves valid, so after a bad byte decoding
        // resumes at the very next one.
        uint32_t cp = 0xFFFD;
        int len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b >> 5) == 0x6 || (b >> 4) == 0xE || (b >> 3) == 0x1E) {
            len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
            // Keeps the payload bits of the lead byte; each following byte adds six. C3 A9 gives
            // 3, then 3 * 64 + 0x29 = 0xE9.
            uint32_t v = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            bool ok = i + len <= s.size();
            for (int k = 1; ok && k < len; ++k) {
                auto c = static_cast<unsigned char>(s[i + k]);
                if ((c >> 6) != 0x2) ok = false;
                v = (v << 6) | (c & 0x3F);
            }
            // The smallest code point that needs each length, indexed by length. It rejects
            // overlong forms: C0 AF would give 0x2F, below 0x80, and so becomes two U+FFFD.
            static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (ok && v >= kMin[len] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                cp = v;
            } else {
                len = 1;
            }
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
}

// Arabic presentation forms lie at U+FB50 and above and do not count, so text made only of them
// keeps level 0 and the order it was given in.
bool IsRightToLeftLetter(uint32_t cp) {
    // Hebrew, Arabic, Syriac, Thaana, NKo and the Arabic supplements, in logical order.
    return (cp >= 0x0590 && cp <= 0x08FF);
}

// Kana, Chinese characters, full-width forms and Hangul syllables: scripts in which a line may
// break between two letters without a space.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0xAC00 && cp <= 0xD7AF);
}

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == 0x3000 || cp == 0xA0;
}

// The style of one character. Layout or ShapeLine sets the size, and Layout the colour and slant
// as well; face and level are filled in by ShapeParagraph.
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
        // The size ft is set to at the moment, which lets SetSize skip a repeated request.
        int currentPx = 0;
        // Kept when the font gives no units per em. The descender is positive here, measured
        // downwards from the baseline.
        float ascender = 0.93f, descender = 0.24f, height = 1.17f;  // per pixel of size
    };
    // An entry with drawn false stands for a glyph without pixels, such as a space, or one that
    // failed to load; being cached, it is not tried again.
    struct CachedGlyph {
        GlyphAtlas::Slot slot;
        int left = 0, top = 0;
        bool drawn = false;
    };

    FT_Library library = nullptr;
    std::vector<Face> faces;
    // Also remembers 0 for characters no font has, so the costly fontconfig search runs once per
    // character.
    std::unordered_map<uint32_t, int> faceForChar;
    std::unordered_map<uint64_t, CachedGlyph> glyphs;
    uint64_t glyphGeneration = 0;
    // True once this object is counted in gFontconfigUsers, so the destructor takes off only what
    // Init added.
    bool fontconfigReady = false;

    ~Impl() {
        for (Face& f : faces) {
            // HarfBuzz fonts hold a reference to their FreeType face and so go first; the library
            // goes after its faces.
            if (f.hb) hb_font_destroy(f.hb);
            if (f.ft) FT_Done_Face(f.ft);
        }
        if (library) FT_Done_FreeType(library);
        if (fontconfigReady && --gFontconfigUsers == 0) FcFini();
    }

    // Returns the face's index, or -1 when the file can't be used. A file and index already loaded
    // give the existing face, so no font is held twice.
    int LoadFace(const std::string& file, int index) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].file == file && faces[i].index == index) return static_cast<int>(i);
        Face f;
        if (FT_New_Face(library, file.c_str(), index, &f.ft) != 0) return -1;
        // Fonts with bitmaps only are refused: text may ask for any size, and bold and italic are
        // made from outlines.
        if (!FT_IS_SCALABLE(f.ft)) {
            FT_Done_Face(f.ft);
            return -1;
        }
        f.file = file;
        f.index = index;
        f.name = std::string(f.ft->family_name ? f.ft->family_name : "?") + " " +
                 (f.ft->style_name ? f.ft->style_name : "");
        if (f.ft->units_per_EM > 0) {
            // Font units become fractions of the size: 1900 of 2048 units give 0.93. FreeType
            // states the descender as negative, hence the sign change.
            f.ascender = static_cast<float>(f.ft->ascender) / f.ft->units_per_EM;
            f.descender = -static_cast<float>(f.ft->descender) / f.ft->units_per_EM;
            f.height = static_cast<float>(f.ft->height) / f.ft->units_per_EM;
        }
        FT_Set_Pixel_Sizes(f.ft, 0, 28);
        f.currentPx = 28;
        f.hb = hb_ft_font_create_referenced(f.ft);
        // A Face holds bare handles; the copy in the vector is the one ~Impl releases.
        faces.push_back(f);
        return static_cast<int>(faces.size()) - 1;
    }

    static bool PatternFile(FcPattern* p, std::string& file, int& index) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &path) != FcResultMatch || !path) return false;
        // Copied because the string belongs to the pattern, which the callers destroy.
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
        // The first font that loads becomes face 0, which is why success is tested as an index of
        // 0.
        for (const char* name : {"DejaVu Sans:bold", "sans-serif:bold", "sans-serif"}) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            // Gives the closest installed font, which need not be the one named.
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

    bool Has(int face, uint32_t cp) const {
        return FT_Get_Char_Index(faces[static_cast<size_t>(face)].ft, cp) != 0;
    }

    // The face that draws a character: the interface font, else a loaded fallback, else the
    // first font fontconfig sorts for it that has it; the interface font (its box) when none.
    int FaceFor(uint32_t cp) {
        if (faces.empty()) return -1;
        // ASCII skips the lookup and stays in the interface font even if that font lacks the
        // character.
        if (cp < 0x80 || Has(0, cp)) return 0;
        if (auto it = faceForChar.find(cp); it != faceForChar.end()) return it->second;
        int chosen = 0;
        for (size_t i = 1; i < faces.size() && chosen == 0; ++i)
            if (Has(static_cast<int>(i), cp)) chosen = static_cast<int>(i);
        if (chosen == 0 && faces.size() < kMaxFallbackFaces) chosen = AskFontconfig(cp);
        faceForChar[cp] = chosen;
        return chosen;
    }

    // Loads the best-sorted scalable font that covers cp and returns its index, or 0 when there is
    // none. Called only after the loaded faces have been tried.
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
        // Without trimming, the list also keeps fonts that add no new characters to those sorted
        // before them.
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
            // The face itself is asked again, as fontconfig's character set and FreeType's
            // character map may differ. Index 0 is excluded because FaceFor has already found that
            // the interface font lacks cp.
            if (face > 0 && Has(face, cp)) chosen = face;
        }
        if (set) FcFontSetDestroy(set);
        FcCharSetDestroy(chars);
        FcPatternDestroy(pattern);
        return chosen;
    }

    void SetSize(int face, int px) {
        Face& f = faces[static_cast<size_t>(face)];
        if (f.currentPx == px) return;
        FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(px));
        // HarfBuzz keeps its own scale, and without this call it would go on giving advances of
        // the old size.
        hb_ft_font_changed(f.hb);
        f.currentPx = px;
    }

    // Finds a glyph in the cache or draws it into the atlas. The reference holds until the glyph
    // cache is next cleared, which a later call may do, so use it before calling again.
    const CachedGlyph& Raster(GlyphAtlas& atlas, int face, uint32_t glyph, int px, bool bold, bool italic) {
        // Another generation means the page was started afresh, so the remembered slots no longer
        // hold these glyphs.
        if (glyphGeneration != atlas.Generation()) {
            glyphs.clear();
            glyphGeneration = atlas.Generation();
        }
        // The parts do not overlap: the glyph index lies in the low 32 bits, italic in bit 38,
        // bold in bit 39, the size, at most 512, in bits 40 to 49, and the face from bit 56.
        uint64_t key = (static_cast<uint64_t>(face) << 56) ^ (static_cast<uint64_t>(px) << 40) ^
                       (static_cast<uint64_t>(bold) << 39) ^ (static_cast<uint64_t>(italic) << 38) ^ glyph;
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        // Stored before drawing, so each early return below leaves an entry with drawn false
        // behind.
        CachedGlyph& out = glyphs[key];
        SetSize(face, px);
        FT_Face ft = faces[static_cast<size_t>(face)].ft;
        // Embedded bitmaps are skipped so that the bold and slant steps have an outline to work
        // on.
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
            // This destroys the entry that out refers to, so an empty glyph with static lifetime
            // is returned instead.
            glyphs.clear();
            glyphGeneration = atlas.Generation();
            static const CachedGlyph kNone;
            return kNone;
        }
        return out;
    }

    struct Run {
        int start, end;  // characters [start, end) of the paragraph
        CharAttr attr;
    };
    // One shaped glyph, in pixels. cluster is the index in the paragraph of the first character it
    // stands for, which ties it back to its colour and line.
    struct Glyph {
        uint32_t index;
        int cluster;
        float advance, offsetX, offsetY;
    };
    struct ShapedRun {
        Run run;
        std::vector<Glyph> glyphs;  // display order within the run
    };

    // Fills in the level and face of each character, then cuts the paragraph into the longest runs
    // that share face, size, weight, slant and level. The runs come back in logical order; the
    // callers put them in display order.
    std::vector<ShapedRun> ShapeParagraph(const std::vector<uint32_t>& cps, std::vector<CharAttr>& attrs) {
        const int n = static_cast<int>(cps.size());
        // Bidirectional levels, only for text that holds right-to-left letters in logical order.
        bool logicalRtl = std::any_of(cps.begin(), cps.end(), IsRightToLeftLetter);
        if (logicalRtl && n > 0) {
            std::vector<FriBidiChar> chars(cps.begin(), cps.end());
            std::vector<FriBidiCharType> types(static_cast<size_t>(n));
            std::vector<FriBidiBracketType> brackets(static_cast<size_t>(n));
            std::vector<FriBidiLevel> levels(static_cast<size_t>(n));
            fribidi_get_bidi_types(chars.data(), n, types.data());
            fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
            // With a neutral base the first strongly directional letter decides the paragraph's
            // direction. If the analysis fails, all levels are 0, left to right.
            FriBidiParType base = FRIBIDI_PAR_ON;
            if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) ==
                0)
                std::fill(levels.begin(), levels.end(), 0);
            for (int i = 0; i < n; ++i)
                attrs[static_cast<size_t>(i)].level = levels[static_cast<size_t>(i)];
        }
        for (int i = 0; i < n; ++i)
            attrs[static_cast<size_t>(i)].face = FaceFor(cps[static_cast<size_t>(i)]);

        std::vector<ShapedRun> runs;
        int start = 0;
        // Colour is left out on purpose: a change of colour inside a word must not break kerning
        // or ligatures, and Layout looks it up per character.
        auto same = [](const CharAttr& a, const CharAttr& b) {
            return a.face == b.face && a.pixelSize == b.pixelSize && a.bold == b.bold &&
                   a.italic == b.italic && a.level == b.level;
        };
        // Goes one past the last character so that the final run is closed too; an empty paragraph
        // gives no runs.
        for (int i = 1; i <= n; ++i) {
            if (i < n && same(attrs[static_cast<size_t>(i)], attrs[static_cast<size_t>(start)])) continue;
            ShapedRun sr{{start, i, attrs[static_cast<size_t>(start)]}, {}};
            ShapeRun(cps, sr);
            runs.push_back(std::move(sr));
            start = i;
        }
        return runs;
    }

    void ShapeRun(const std::vector<uint32_t>& cps, ShapedRun& sr) {
        const CharAttr& a = sr.run.attr;
        if (a.face < 0) return;
        SetSize(a.face, a.pixelSize);
        hb_buffer_t* buf = hb_buffer_create();
        // The whole paragraph is passed with the run marked inside it, so letters at a run's edge
        // can join according to their neighbours and clusters count from the paragraph's start.
        hb_buffer_add_codepoints(buf, cps.data(), static_cast<int>(cps.size()),
                                 static_cast<unsigned>(sr.run.start), sr.run.end - sr.run.start);
        // Odd levels run right to left. The direction is set before the guess, which fills in only
        // what is still unset, here script and language.
        hb_buffer_set_direction(buf, (a.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buf);
        hb_shape(faces[static_cast<size_t>(a.face)].hb, buf, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        sr.glyphs.reserve(count);
        // HarfBuzz counts in 64ths of a pixel, so an advance of 640 is 10 pixels. After shaping,
        // codepoint holds a glyph index, no longer a character.
        for (unsigned i = 0; i < count; ++i)
            sr.glyphs.push_back({info[i].codepoint, static_cast<int>(info[i].cluster),
                                 pos[i].x_advance / 64.0f, pos[i].x_offset / 64.0f, pos[i].y_offset / 64.0f});
        hb_buffer_destroy(buf);
    }
};

// A failed start leaves the engine usable: Ready returns false and layouts come out empty.
TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {
    if (!impl_->Init()) Log::Error("TEXT: no usable font found through fontconfig; texts are not drawn");
}

// Defined here, where Impl is complete, as the unique_ptr needs its destructor.
TextEngine::~TextEngine() = default;

bool TextEngine::Ready() const {
    return !impl_->faces.empty();
}

std::string TextEngine::FaceName(int face) const {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size())) return "";
    return impl_->faces[static_cast<size_t>(face)].name;
}

// Glyph 0 is the font's box for unknown characters and does not count. The face's size may change
// here, which does no harm because shaping and drawing set theirs first.
bool TextEngine::GlyphHasOutline(int face, uint32_t glyph, float pixelSize) {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size()) || glyph == 0) return false;
    impl_->SetSize(face, std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize));
    FT_Face ft = impl_->faces[static_cast<size_t>(face)].ft;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP) != 0) return false;
    return ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE && ft->glyph->outline.n_points > 0;
}

// Shapes text as one line, without wrapping or styles, and returns the glyphs from left to right.
// The cluster counts code points, not bytes of the input.
std::vector<ShapedGlyph> TextEngine::ShapeLine(std::string_view utf8, float pixelSize) {
    std::vector<ShapedGlyph> out;
    if (!Ready()) return out;
    std::vector<uint32_t> cps;
    DecodeUtf8(utf8, cps);
    CharAttr base;
    base.pixelSize = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
    std::vector<CharAttr> attrs(cps.size(), base);
    auto runs = impl_->ShapeParagraph(cps, attrs);
    // Display order of the runs: the highest levels reversed first (the usual bidi rule).
    std::vector<int> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // minOdd stays 255 when no run goes right to left, and the loop below does nothing. Runs A, B,
    // C at levels 1, 2, 1 show the rule: level 2 reverses B alone, level 1 all three, giving C, B,
    // A.
    int maxLevel = 0, minOdd = 255;
    for (auto& r : runs) {
        maxLevel = std::max(maxLevel, r.run.attr.level);
        if (r.run.attr.level & 1) minOdd = std::min(minOdd, r.run.attr.level);
    }
    for (int level = maxLevel; level >= minOdd && level > 0; --level)
        for (size_t i = 0; i < order.size();) {
            if (runs[static_cast<size_t>(order[i])].run.attr.level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && runs[static_cast<size_t>(order[j])].run.attr.level >= level)
                ++j;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(i),
                         order.begin() + static_cast<ptrdiff_t>(j));
            i = j;
        }
    // The glyphs inside a run are already in display order from HarfBuzz, so only whole runs
    // change places.
    for (int r : order)
        for (auto& g : runs[static_cast<size_t>(r)].glyphs)
            out.push_back({g.index, runs[static_cast<size_t>(r)].run.attr.face,
                           static_cast<uint32_t>(g.cluster), g.advance});
    return out;
}

namespace {

// A glyph placed on its line but not yet in the box; y grows upwards.
struct PlacedGlyph {
    uint32_t index;
    int face, px;
    bool bold, italic;
    float x, y;  // pen position relative to the line start and baseline
    Color color;
};

struct LineOut {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    int maxPx = 0;
};

}  // namespace

// The reference points into cache_, which a later call may empty, so do not hold it across calls.
const TextLayout& TextEngine::Layout(std::string_view text, const TextStyle& style) {
    char keyTail[160];
    // Each style value the layout depends on goes into the key. Rounding lets near-equal values
    // share an entry: sizes 28.001 and 28.004 both read 28.00.
    std::snprintf(keyTail, sizeof keyTail, "|%.2f|%.3f,%.3f,%.3f,%.3f|%d|%d|%.1f|%.1f|%.3f", style.pixelSize,
                  style.color.r, style.color.g, style.color.b, style.color.a,
                  static_cast<int>(style.alignment), style.richText ? 1 : 0, style.boxWidth, style.boxHeight,
                  style.sizeScale);
    std::string key(text);
    key += keyTail;
    // A layout from an older generation has texture coordinates into a page that has since been
    // replaced, so it is built again in the same entry.
    if (auto it = cache_.find(key); it != cache_.end() && it->second.atlasGeneration == atlas_.Generation())
        return it->second;
    if (cache_.size() >= kMaxCachedLayouts) cache_.clear();
    TextLayout& layout = cache_[key];
    layout = TextLayout{};
    if (!Ready()) return layout;
    // Compared at the end to notice that Raster started a new page during this layout.
    const uint64_t generationAtStart = atlas_.Generation();

    // Characters with their style, paragraph by paragraph.
    const int basePx = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 1, kMaxPixelSize);
    std::vector<TextRun> styled;
    if (style.richText)
        styled = RichText::Parse(text, style.color);
    else
        styled.push_back({std::string(text), style.color, false, false, 0});
    // Starts with one paragraph, so an empty text still has one line and a height. The two vectors
    // grow together, index for index.
    std::vector<std::vector<uint32_t>> paragraphs(1);
    std::vector<std::vector<CharAttr>> paragraphAttrs(1);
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
        std::vector<uint32_t> cps;
        DecodeUtf8(run.text, cps);
        for (uint32_t cp : cps) {
            if (cp == '\n') {
                paragraphs.emplace_back();
                paragraphAttrs.emplace_back();
                continue;
            }
            // Dropped so that a carriage return before a line feed does not count as a character.
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            if (cp < 0x20) continue;
            paragraphs.back().push_back(cp);
            paragraphAttrs.back().push_back(a);
        }
    }

    std::vector<LineOut> lines;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const auto& cps = paragraphs[p];
        auto& attrs = paragraphAttrs[p];
        // A blank line has nothing to shape but still takes the height of the base size.
        if (cps.empty()) {
            LineOut empty;
            empty.maxPx = basePx;
            lines.push_back(empty);
            continue;
        }
        auto runs = impl_->ShapeParagraph(cps, attrs);
        const int n = static_cast<int>(cps.size());
        // Advance of each character (a ligature's on its first one).
        std::vector<float> advance(static_cast<size_t>(n), 0);
        // Summed by cluster, the widths end up in logical order, which line breaking needs, even
        // where glyphs are displayed in reverse.
        for (auto& r : runs)
            for (auto& g : r.glyphs)
                if (g.cluster >= 0 && g.cluster < n) advance[static_cast<size_t>(g.cluster)] += g.advance;

        // Greedy breaks: after spaces, around characters that break anywhere.
        std::vector<std::pair<int, int>> ranges;
        int lineStart = 0, lastBreak = -1;
        float width = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t cp = cps[static_cast<size_t>(i)];
            if (i > lineStart && (BreaksAnywhere(cp) || IsSpace(cps[static_cast<size_t>(i - 1)]) ||
                                  BreaksAnywhere(cps[static_cast<size_t>(i - 1)])))
                lastBreak = i;
            width += advance[static_cast<size_t>(i)];
            // A box width of zero or less turns wrapping off. Spaces may hang over the edge, and i
            // > lineStart leaves at least one character on each line, so even a very narrow box
            // makes progress.
            if (style.boxWidth > 0 && width > style.boxWidth && i > lineStart && !IsSpace(cp)) {
                // Without a break on this line the word is cut before i. For "aaa bbb" at 10
                // pixels a character in a box of 50, the second b reaches 60; the cut falls at 4,
                // the first b, and the new line starts 20 wide.
                int cut = lastBreak > lineStart ? lastBreak : i;
                ranges.push_back({lineStart, cut});
                lineStart = cut;
                while (lineStart < n && IsSpace(cps[static_cast<size_t>(lineStart)]))
                    ++lineStart;
                lastBreak = -1;
                // The characters from the new line's start up to i have moved down with the break,
                // so their widths are added again.
                width = 0;
                for (int k = lineStart; k <= i; ++k)
                    width += advance[static_cast<size_t>(k)];
                i = std::max(i, lineStart - 1);
            }
        }
        ranges.push_back({lineStart, n});

        for (auto [a, b] : ranges) {
            // Trailing spaces are left out, so that centred and right-aligned lines are placed by
            // their visible text.
            while (b > a && IsSpace(cps[static_cast<size_t>(b - 1)]))
                --b;
            LineOut line;
            line.maxPx = basePx;
            // Pieces of the runs on this line, then put in display order by level.
            struct Piece {
                const Impl::ShapedRun* run;
                int from, to;
            };
            std::vector<Piece> pieces;
            for (auto& r : runs) {
                // The part of the run on this line: a run over 0 to 10 and a line from 4 to 8 give
                // 4 to 8. The paragraph's shaping is reused, not done again per line.
                int from = std::max(a, r.run.start), to = std::min(b, r.run.end);
                if (from < to) pieces.push_back({&r, from, to});
            }
            int maxLevel = 0, minOdd = 255;
            for (auto& pc : pieces) {
                maxLevel = std::max(maxLevel, pc.run->run.attr.level);
                if (pc.run->run.attr.level & 1) minOdd = std::min(minOdd, pc.run->run.attr.level);
            }
            // The same reversal as in ShapeLine, done per line because the display order is only
            // settled once the breaks are known.
            for (int level = maxLevel; level >= minOdd && level > 0; --level)
                for (size_t i = 0; i < pieces.size();) {
                    if (pieces[i].run->run.attr.level < level) {
                        ++i;
                        continue;
                    }
                    size_t j = i;
                    while (j < pieces.size() && pieces[j].run->run.attr.level >= level)
                        ++j;
                    std::reverse(pieces.begin() + static_cast<ptrdiff_t>(i),
                                 pieces.begin() + static_cast<ptrdiff_t>(j));
                    i = j;
                }
            float pen = 0;
            for (auto& pc : pieces) {
                const CharAttr& ra = pc.run->run.attr;
                // Larger text raises the line; smaller text does not lower it below the base size.
                line.maxPx = std::max(line.maxPx, ra.pixelSize);
                for (auto& g : pc.run->glyphs) {
                    // A ligature goes as a whole to the line that holds its first character.
                    if (g.cluster < pc.from || g.cluster >= pc.to) continue;
                    const CharAttr& ca = attrs[static_cast<size_t>(g.cluster)];
                    line.glyphs.push_back({g.index, ra.face, ra.pixelSize, ra.bold, ra.italic,
                                           pen + g.offsetX, g.offsetY, ca.color});
                    // Index 0 is the font's box for a character it lacks: still drawn, but
                    // counted.
                    if (g.index == 0) ++layout.missingGlyphs;
                    pen += g.advance;
                }
            }
            line.width = pen;
            lines.push_back(std::move(line));
        }
    }

    // Block placement.
    const Impl::Face& primary = impl_->faces[0];
    // Line heights use the interface font's proportions alone, so a fallback font does not change
    // the spacing.
    float total = 0;
    for (auto& l : lines)
        total += primary.height * static_cast<float>(l.maxPx);
    // The nine alignments are numbered row by row: 5 gives column 2 and row 1, right and middle.
    const int align = static_cast<int>(style.alignment);
    const int column = align % 3, row = align / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // y is measured upwards from the bottom of the box, and top is the upper edge of the next
    // line. For a box of 100 and text of 40 it starts at 100, 70 or 40.
    float top = row == 0 ? style.boxHeight : row == 1 ? (style.boxHeight + total) * 0.5f : total;
    const float atlasSide = static_cast<float>(atlas_.Side());
    for (auto& l : lines) {
        float lineHeight = primary.height * static_cast<float>(l.maxPx);
        // The line's extra leading is shared above and below its glyphs.
        float px = static_cast<float>(l.maxPx);
        // With height 1.2, ascender 0.9, descender 0.2 and 20 pixels, the spare 0.1 is 2 pixels,
        // one above and one below, so the baseline lies 19 below top.
        float baseline =
            top - primary.ascender * px - (primary.height - primary.ascender - primary.descender) * px * 0.5f;
        // With a box width of zero a centred line straddles x = 0 and a right-aligned one ends
        // there.
        float x0 = column == 0   ? 0
                   : column == 1 ? (style.boxWidth - l.width) * 0.5f
                                 : style.boxWidth - l.width;
        for (auto& g : l.glyphs) {
            ++layout.glyphs;
            const auto& cg = impl_->Raster(atlas_, g.face, g.index, g.px, g.bold, g.italic);
            // Spaces have no quad; their advance is already part of the later glyphs' positions.
            if (!cg.drawn) continue;
            // Pen positions are rounded to whole pixels and the bitmap offsets are whole too, so
            // glyph pixels are not smeared across screen pixels.
            float gx = std::round(x0 + g.x) + static_cast<float>(cg.left);
            float gy = std::round(baseline + g.y) + static_cast<float>(cg.top);
            GlyphQuad q;
            q.x0 = gx;
            q.x1 = gx + static_cast<float>(cg.slot.w);
            // The top edge, as cg.top counts upwards from the baseline to the bitmap's first row.
            q.y1 = gy;
            q.y0 = gy - static_cast<float>(cg.slot.h);
            q.u0 = static_cast<float>(cg.slot.x) / atlasSide;
            q.u1 = static_cast<float>(cg.slot.x + cg.slot.w) / atlasSide;
            q.v0 = static_cast<float>(cg.slot.y) / atlasSide;
            q.v1 = static_cast<float>(cg.slot.y + cg.slot.h) / atlasSide;
            q.color = g.color;
            layout.quads.push_back(q);
        }
        layout.width = std::max(layout.width, l.width);
        top -= lineHeight;
    }
    layout.lines = static_cast<int>(lines.size());
    layout.height = total;
    // Quads placed before the page changed point at the old one, so the text is laid out again.
    // relayout_ allows a single repeat, otherwise a text with more glyphs than a page holds would
    // recurse without end.
    if (atlas_.Generation() != generationAtStart && !relayout_) {
        // The page filled up while this text was placed: once more on the fresh page.
        Log::Warning("TEXT: glyph page full, starting a new one");
        // layout refers into the cache and is gone after this, so the result must come from the
        // new call.
        cache_.clear();
        relayout_ = true;
        const TextLayout& again = Layout(text, style);
        relayout_ = false;
        return again;
    }
    // Stamped last, for the check at the next lookup.
    layout.atlasGeneration = atlas_.Generation();
    return layout;
}

}  // namespace eng

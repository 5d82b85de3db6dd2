/*
 * Chooses a font for a character, shapes text with HarfBuzz and draws glyphs with FreeType, both
 * from the same bytes in memory. Shape gives glyph numbers that mean something only to the font
 * that made them, so each result carries its font for the later call to Rasterize. A font reuses
 * one HarfBuzz buffer, so Shape must not run twice at once on the same font, although it is const.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/text/text_language.h"

namespace millrace {
namespace {

constexpr std::string_view kLatinFile =
    "@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf";
constexpr std::string_view kThaiFile = "@expo-google-fonts/mitr/500Medium/Mitr_500Medium.ttf";
constexpr std::string_view kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// The faces of the CJK collection, which differ in the shapes of Han characters.
enum CjkFace { kJapanese, kKorean, kSimplified, kTraditional };

// The result is also the face index in the collection, so the order of CjkFace must match the
// file. "zh-Hant-HK" gives the traditional face; "zh-CN", and a tag such as "en", the simplified
// one.
CjkFace CjkFaceFor(std::string_view tag) {
  if (tag.starts_with("ja")) return kJapanese;
  if (tag.starts_with("ko")) return kKorean;
  return tag == "zh-TW" || tag == "zh-HK" || tag.starts_with("zh-Hant") ? kTraditional
                                                                        : kSimplified;
}

bool IsThai(char32_t character) { return character >= 0x0E00 && character <= 0x0E7F; }

struct OpenFonts {
  const Font& Open(std::string_view file, int face = 0) {
    // The key only views the file name, which must therefore outlive the map, as the constants do.
    // A font that cannot be read is kept as well, so its error is logged once.
    auto& font = fonts[{file, face}];
    // Joining an absolute path discards what stands before it, so the CJK file is found in the
    // system's folder and the others under node_modules.
    if (!font) font = std::make_unique<Font>(Resources::Folder() / "../node_modules" / file, face);
    return *font;
  }

  std::map<std::pair<std::string_view, int>, std::unique_ptr<Font>> fonts;
};

template <auto Destroy>
struct Deleter {
  void operator()(auto* object) const { Destroy(object); }
};
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Deleter<Destroy>>;

}  // namespace

struct Font::Backend {
  // Only drawing needs FreeType, so a headless game never opens it.
  FT_Face Rasterizer() {
    // Set even when the face could not be opened, so a bad file is tried once and gives null from
    // then on.
    if (library) return outlines.get();
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) return nullptr;
    library.reset(newLibrary);
    unsigned length = 0;
    // FreeType does not copy these bytes; the blob must outlive the face.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &length));
    FT_Face newFace = nullptr;
    FT_New_Memory_Face(newLibrary, bytes, length, hb_face_get_index(face.get()), &newFace);
    outlines.reset(newFace);
    return newFace;
  }

  // Members are destroyed from the last to the first, and this order counts: the FreeType face
  // goes before its library, and both before the bytes they read.
  Owned<hb_blob_t, hb_blob_destroy> file;
  Owned<hb_face_t, hb_face_destroy> face;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
};

const Font& Font::For(char32_t character) {
  OpenFonts& fonts = Global<OpenFonts>();
  if (IsThai(character)) return fonts.Open(kThaiFile);
  const Font& latin = fonts.Open(kLatinFile);
  // The CJK font is the last resort and is not asked whether it has the character. The language is
  // read on each call, so a change takes effect with the next one.
  return latin.Has(character) ? latin : fonts.Open(kCjkFile, CjkFaceFor(TextLanguage::Tag()));
}

Font::Font(const std::filesystem::path& file, int faceIndex)
    : backend_(std::make_unique<Backend>()) {
  backend_->file.reset(hb_blob_create_from_file(file.c_str()));
  backend_->face.reset(hb_face_create(backend_->file.get(), faceIndex));
  backend_->shaper.reset(hb_font_create(backend_->face.get()));
  // HarfBuzz gives empty objects rather than null when a file cannot be read, so a lack of glyphs
  // is the sign of failure.
  if (hb_face_get_glyph_count(backend_->face.get()) == 0) {
    Log::Error("The font '{}' cannot be read; scripts/setup installs it", file.string());
  }
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(backend_->shaper.get(), character, &glyph);
}

void Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                 std::vector<ShapedGlyph>& glyphs) const {
  hb_buffer_t* buffer = backend_->buffer.get();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz gets the whole text and a range, so it sees the neighbouring characters, and clusters
  // count from the start of the text: the range [5, 8) gives clusters from 5 to 7.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), text.size(),
                      begin, end - begin);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string(TextLanguage::Tag().c_str(), -1));
  // Fills in only what is still unset, here the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(backend_->shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Positions come in font units: an advance of 600 at 1000 units to the em becomes 0.6.
  const float em = hb_face_get_upem(backend_->face.get());
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({this, infos[i].codepoint, infos[i].cluster,
                      Vec2(places[i].x_offset, places[i].y_offset) / em, places[i].x_advance / em});
  }
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
  const FT_Face face = backend_->Rasterizer();
  // A width of 0 means the same as the height. Hinting is off so that the shapes keep to the
  // unhinted advances from Shape.
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
    return {};
  }
  const FT_Bitmap& drawn = face->glyph->bitmap;
  GlyphBitmap bitmap{static_cast<int>(drawn.width), static_cast<int>(drawn.rows),
                     Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows may be padded, so the step is the pitch but only the width is copied. The copy is
    // needed because the next glyph loaded overwrites this one.
    const std::uint8_t* row = drawn.buffer + y * drawn.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace millrace

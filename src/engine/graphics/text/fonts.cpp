#include "engine/graphics/text/fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <future>
#include <memory>

#include "engine/graphics/text/phrases.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/text/text_table.h"

namespace pelmora {
namespace {

template <class T, auto Release>
struct Releaser {
  void operator()(T* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

// Text is shaped at this one size, without hinting, so that a layout holds for every window.
constexpr int kShapingSize = 64 * PANGO_SCALE;
constexpr float kWidestLine = 10000;
constexpr std::string_view kFamilies = "Baloo 2,Nunito,Noto Sans Arabic,Noto Sans Thai";

float InFontSizes(int pangoUnits) { return static_cast<float>(pangoUnits) / kShapingSize; }

Owned<char, g_free> MakeValid(const std::string& text) {
  return Owned<char, g_free>(g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size())));
}

bool HasScript(const char* text, std::initializer_list<GUnicodeScript> scripts) {
  for (; *text; text = g_utf8_next_char(text)) {
    if (std::ranges::count(scripts, g_unichar_get_script(g_utf8_get_char(text))) > 0) return true;
  }
  return false;
}

bool IsEastAsian(const char* text) {
  for (; *text; text = g_utf8_next_char(text)) {
    if (g_unichar_iswide(g_utf8_get_char(text))) return true;
  }
  return false;
}

struct HanForms {
  const char* family;
  const char* language;
};

// The game's own words that the dictionary lacks, for the current language: "data/line_breaks/<Language>.txt", words
// split by spaces or lines. Read once for each language.
const std::string& WordsKeptWhole() {
  static std::string language;
  static std::string words;
  if (const std::string current = TextTable::Language(); current != language) {
    language = current;
    words = Assets::ReadTextIfShipped(fmt::format("data/line_breaks/{}.txt", current)).value_or("");
    std::replace(words.begin(), words.end(), '\n', ' ');
  }
  return words;
}

HanForms HanFormsFor(const char* text) {
  const std::string language = TextTable::Language();
  if (language == "Japanese" || HasScript(text, {G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA})) {
    return {"Noto Sans CJK JP", "ja"};
  }
  return language == "Korean" ? HanForms{"Noto Sans CJK KR", "ko"} : HanForms{"Noto Sans CJK SC", "zh-cn"};
}

const cairo_font_options_t* Unhinted() {
  static const cairo_font_options_t* const options = [] {
    cairo_font_options_t* const made = cairo_font_options_create();
    cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
    return made;
  }();
  return options;
}

// None when there are no fonts. It lives as long as the process.
PangoContext* MakeContext(bool withEastAsian) {
  FcConfig* const config = FcConfigCreate();
  bool hasFonts = false;
  for (const std::filesystem::path& file : Files::List(Assets::PathOf("fonts"))) {
    if (!withEastAsian && file.filename().string().find("CJK") != std::string::npos) continue;
    const bool isAdded = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    if (!isAdded) Assets::ReportUnreadable("fonts/" + file.filename().string());
    hasFonts |= isAdded;
  }
  // Or Pango would have the system's fonts read as well.
  if (!withEastAsian) FcConfigSetCurrent(config);
  if (!hasFonts) {
    Assets::ReportUnreadable("fonts");
    return nullptr;
  }
  PangoFontMap* const map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  PangoContext* const context = pango_font_map_create_context(map);
  pango_cairo_context_set_font_options(context, Unhinted());
  pango_context_set_round_glyph_positions(context, false);
  pango_context_set_language(context, pango_language_from_string("en"));
  return context;
}

// The context for all but East Asian text, made once: ahead, on a thread of its own, if the first to ask is the one
// that prepares ahead; otherwise by the first text.
std::shared_future<PangoContext*> SmallContext(bool isAhead) {
  static const std::shared_future<PangoContext*> context =
      std::async(isAhead ? std::launch::async : std::launch::deferred, [] { return MakeContext(false); });
  return context;
}

// The East Asian font is slow to open, so it waits for a text that needs it.
PangoContext* ContextFor(bool isEastAsian) {
  static PangoContext* const small = SmallContext(false).get();
  if (!isEastAsian) return small;
  static PangoContext* const full = MakeContext(true);
  return full;
}

// Every face that has been shaped with; a glyph's font is its place in here.
std::vector<cairo_font_face_t*>& Faces() {
  static auto* const faces = new std::vector<cairo_font_face_t*>;
  return *faces;
}

uint32_t NumberOf(PangoFont* font) {
  cairo_font_face_t* const face =
      cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
  const auto number = static_cast<uint32_t>(std::ranges::find(Faces(), face) - Faces().begin());
  if (number == Faces().size()) Faces().push_back(cairo_font_face_reference(face));
  return number;
}

ShapedLine ReadLine(const PangoLayoutLine& line) {
  ShapedLine shaped;
  for (const GSList* link = line.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    if (!run.item->analysis.font) continue;
    const uint32_t font = NumberOf(run.item->analysis.font);
    for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
      if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) continue;
      const Vec2 position(shaped.width + InFontSizes(glyph.geometry.x_offset), -InFontSizes(glyph.geometry.y_offset));
      if (glyph.glyph != PANGO_GLYPH_EMPTY) shaped.glyphs.push_back({font, glyph.glyph, position});
      shaped.width += InFontSizes(glyph.geometry.width);
    }
  }
  return shaped;
}

// A surface for coverage alone, with a glyph's shape as its path.
class Stencil {
 public:
  Stencil(cairo_font_face_t* face, const GlyphImage& glyph, int width, int height, double originX, double originY)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)), cairo(cairo_create(surface.get())) {
    cairo_set_font_face(Cairo(), face);
    cairo_set_font_options(Cairo(), Unhinted());
    cairo_set_font_size(Cairo(), static_cast<double>(glyph.size) / GlyphImage::kSteps);
    const cairo_glyph_t placed{glyph.index, originX + static_cast<double>(glyph.shift) / GlyphImage::kSteps, originY};
    cairo_glyph_path(Cairo(), &placed, 1);
  }

  cairo_t* Cairo() const { return cairo.get(); }

  Bitmap ToBitmap() const {
    cairo_surface_flush(surface.get());
    Bitmap bitmap(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    const uint8_t* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < bitmap.Height(); ++y, row += cairo_image_surface_get_stride(surface.get())) {
      for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, y) = {row[x], row[x], row[x], row[x]};
    }
    return bitmap;
  }

 private:
  Owned<cairo_surface_t, cairo_surface_destroy> surface;
  Owned<cairo_t, cairo_destroy> cairo;
};

}  // namespace

// Nothing else here touches the fonts until the first text takes the context, on the main thread.
void Fonts::PrepareAhead() { SmallContext(true); }

std::vector<ShapedLine> Fonts::Shape(const std::string& text, FontWeight weight, Breaks breaks, float width) {
  const auto valid = MakeValid(text);
  const bool isEastAsian = IsEastAsian(valid.get());
  PangoContext* const context = ContextFor(isEastAsian);
  if (!context) return {};

  std::string families(kFamilies);
  if (isEastAsian) {
    const HanForms forms = HanFormsFor(valid.get());
    families = fmt::format("{},{}", kFamilies, forms.family);
    pango_context_set_language(context, pango_language_from_string(forms.language));
  }
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
  pango_font_description_set_absolute_size(font.get(), kShapingSize);

  const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context));
  pango_layout_set_font_description(layout.get(), font.get());
  // The shaper would break Chinese and Japanese between any two characters.
  const std::string shaped =
      isEastAsian && breaks != Breaks::None
          ? JoinPhrases(valid.get(), std::string_view(HanFormsFor(valid.get()).language) == "ja", WordsKeptWhole())
          : std::string(valid.get());
  pango_layout_set_text(layout.get(), shaped.c_str(), -1);
  if (breaks != Breaks::None) {
    pango_layout_set_width(layout.get(), static_cast<int>(std::clamp(width, 1.0f, kWidestLine) * kShapingSize));
    pango_layout_set_wrap(layout.get(), breaks == Breaks::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  }

  std::vector<ShapedLine> lines;
  for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
    lines.push_back(ReadLine(*static_cast<const PangoLayoutLine*>(link->data)));
  }
  return lines;
}

// The face is looked up here, on the main thread; each of its faces lives as long as the process, and the font library
// guards what its faces share, so the picture may be made on any thread.
GlyphPlan Fonts::Plan(const GlyphImage& glyph) {
  cairo_font_face_t* const face = Faces().at(glyph.font);
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
  cairo_path_extents(Stencil(face, glyph, 1, 1, 0, 0).Cairo(), &minX, &minY, &maxX, &maxY);
  if (minX >= maxX) return {.render = [] { return Bitmap(); }};

  // One clear pixel all round lets a turned glyph fade out smoothly.
  const double outline = static_cast<double>(glyph.outline) / GlyphImage::kSteps;
  const int left = static_cast<int>(std::floor(minX - outline)) - 1;
  const int top = static_cast<int>(std::floor(minY - outline)) - 1;
  const int right = static_cast<int>(std::ceil(maxX + outline)) + 1;
  const int bottom = static_cast<int>(std::ceil(maxY + outline)) + 1;
  return {.width = right - left,
          .height = bottom - top,
          .corner = {left, -bottom},
          .render = [face, glyph, outline, left, top, width = right - left, height = bottom - top] {
            const Stencil stencil(face, glyph, width, height, -left, -top);
            cairo_fill_preserve(stencil.Cairo());
            if (outline > 0) {
              cairo_set_line_width(stencil.Cairo(), 2 * outline);
              cairo_set_line_join(stencil.Cairo(), CAIRO_LINE_JOIN_ROUND);
              cairo_stroke(stencil.Cairo());
            }
            return stencil.ToBitmap();
          }};
}

bool Fonts::IsTall(const std::string& text) {
  const auto valid = MakeValid(text);
  return IsEastAsian(valid.get()) || HasScript(valid.get(), {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_THAI});
}

int Fonts::Version() {
  static int version = 0;
  if (version == 0) {
    version = 1;
    TextTable::Changed().Listen({Owner::Forever(), [] { ++version; }});
  }
  return version;
}

}  // namespace pelmora

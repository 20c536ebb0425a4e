// qelvane-artgen: draws the editor's pictures 128..146 and 150 as PNG files into a folder.
//
// One look for the whole window: a dark slate panel, light text, recessed slider grooves with light metal
// handles, framed light lists, dark blue number fields and white label fields. Everything is drawn from code
// with fixed font options, so the same build of cairo and the same fonts give the same bytes.
// Sizes follow the editor's layout: window 640 x 420, slider columns 59 pixels apart from x = 272.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Colour channels run from 0 to 1, the range cairo takes.
struct Rgb {
    double r, g, b;
};

// Splits 0xRRGGBB into thirds of the number, each divided by 255; for 0x5fa8d3 red is 0x5f = 95,
// so r = 95 / 255 ≈ 0.373.
constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0}; }

// The palette.
constexpr Rgb kPanelTop = hex(0x2c3139);
constexpr Rgb kPanelBottom = hex(0x1b1e23);
constexpr Rgb kSection = hex(0x272c33);
constexpr Rgb kSectionLine = hex(0x3d4450);
constexpr Rgb kText = hex(0xe4e7eb);
constexpr Rgb kTextDim = hex(0x98a2b0);
constexpr Rgb kAccent = hex(0x5fa8d3);
constexpr Rgb kAccentDeep = hex(0x2f6f99);
constexpr Rgb kAmber = hex(0xf0a33a);
constexpr Rgb kAmberDeep = hex(0xb86a0c);
constexpr Rgb kGroove = hex(0x101317);
constexpr Rgb kListBack = hex(0xeeeeee);
constexpr Rgb kListFrame = hex(0x0e1013);
// Given as components, but the same as hex(0x32445f).
constexpr Rgb kFieldBack = {50 / 255.0, 68 / 255.0, 95 / 255.0};
constexpr Rgb kFieldLine = hex(0x6c84a6);
constexpr Rgb kOff = hex(0x2a2e35);
constexpr Rgb kOffLine = hex(0x363b44);

// Sets the source colour for the next fill or stroke; the alpha defaults to opaque.
void color(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Four quarter arcs clockwise from the top-right corner; the new sub-path keeps cairo from joining
// a line from any earlier current point. With r above half of w or h the arcs would cross.
void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Leaves the gradient as the current source; cairo holds its own reference, so the pattern can be
// released here. The gradient runs from y0 to y1 in user space.
void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// A rounded box filled with a vertical gradient and outlined (the outline on half pixels, crisp).
void box(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom, Rgb line) {
    // The path is inset by half a pixel and shrunk by one, so the 1-pixel stroke falls on pixel
    // centres inside the box while the gradient still spans y to y + h.
    roundedPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    verticalGradient(cr, y, y + h, top, bottom);
    // Preserving the path lets the same outline be stroked next.
    cairo_fill_preserve(cr);
    color(cr, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Sets face, size and fixed antialias and hinting on every call, so the output does not depend on
// the desktop's font settings; the context keeps its own copy of the options.
void font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

enum class Align { left, centre };

// Text with its baseline centred vertically in the box (x, y, w, h).
double text(cairo_t* cr, const char* s, double x, double y, double w, double h, Align align, Rgb c, double a = 1.0) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, s, &te);
    // Centring rounds to whole pixels: w = 125 with an advance of 85 starts the text at x + 20.
    // Left alignment ignores w, which is why about() can pass 0.
    const double tx = align == Align::centre ? x + std::round((w - te.x_advance) / 2) : x;
    // The baseline sits at half the height left over by ascent plus descent, plus the ascent. With
    // h = 36, ascent 25 and descent 7 it is y + 2 + 25 = y + 27.
    const double ty = y + std::round((h - (fe.ascent + fe.descent)) / 2 + fe.ascent);
    color(cr, c, a);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, s);
    // The advance is returned so a caller can size an underline to the text.
    return te.x_advance;
}

// The image surface starts fully transparent, so any area paint leaves alone stays see-through.
// The context is destroyed before writing, and the surface is freed on both success and failure.
bool writePicture(const std::string& dir, int number, int w, int h, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    paint(cr);
    cairo_destroy(cr);
    char name[32];
    // The path is dir plus "/bmp" and five digits, e.g. 128 gives "/bmp00128.png".
    std::snprintf(name, sizeof name, "/bmp%05d.png", number);
    const bool ok = cairo_surface_write_to_png(s, (dir + name).c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "qelvane-artgen: cannot write %s%s\n", dir.c_str(), name);
    return ok;
}

// --- Layout numbers shared with the editor -------------------------------------------------------------
constexpr int kWindowW = 640, kWindowH = 420;
constexpr int kSliderW = 40, kSliderH = 186;  // 129, 130
constexpr int kHandleW = 40, kHandleH = 20;   // 131, 132
constexpr int kFieldW = 52, kFieldH = 20;     // 133..138
constexpr int kLabelW = 52, kLabelH = 30;     // 139, 140
// Pictures 141 and 142 stack three such frames, so they are 56 x 66.
constexpr int kButtonW = 56, kButtonH = 22;   // one image of 141, 142
constexpr int kScrollW = 14, kScrollH = 15;   // one image of 143, 144
constexpr int kThumbW = 14, kThumbH = 30;     // 145
constexpr int kAboutW = 300, kAboutH = 160;   // 146
constexpr int kImportW = 200, kImportH = 24;  // one image of 150
// importButton() draws from this x, which leaves 200 - 143 = 57 pixels for a 56-pixel button.
constexpr int kImportButtonX = 143;           // the visible part of 150 (left of it lies the about area)

// Drawn in order, each part over the ones before it.
void background(cairo_t* cr) {
    // The whole window gets the panel gradient first.
    verticalGradient(cr, 0, kWindowH, kPanelTop, kPanelBottom);
    cairo_paint(cr);

    // Logo: the area that opens the about box (13, 5, 138, 81).
    box(cr, 13, 5, 125, 76, 8, hex(0x35404d), hex(0x232a33), kSectionLine);
    font(cr, 27, true);
    text(cr, "Qelvane", 13, 14, 125, 36, Align::centre, kText);
    // The accent bar is centred under the title: 13 + (125 - 85) / 2 = 33.
    cairo_rectangle(cr, 33, 52, 85, 2);
    color(cr, kAccent);
    cairo_fill(cr);
    font(cr, 10, false);
    text(cr, "multi-effect", 13, 56, 125, 16, Align::centre, kTextDim);

    // Left section: the two lists and the preset scrollbar.
    box(cr, 8, 88, 262, 328, 6, kSection, hex(0x22262c), kSectionLine);
    font(cr, 10, true);
    text(cr, "CATEGORY", 20, 94, 96, 14, Align::left, kTextDim);
    text(cr, "PRESET", 133, 94, 110, 14, Align::left, kTextDim);
    // Lists are given as left, top, right and bottom edges. The frame is filled one pixel larger
    // on every side and the back is filled inside it, which leaves a 1-pixel border; the category
    // list's back is 97 x 299.
    const struct { int l, t, r, b; } lists[] = {{19, 110, 116, 409}, {132, 110, 244, 406}};
    for (auto& l : lists) {
        cairo_rectangle(cr, l.l - 1, l.t - 1, l.r - l.l + 2, l.b - l.t + 2);
        color(cr, kListFrame);
        cairo_fill(cr);
        cairo_rectangle(cr, l.l, l.t, l.r - l.l, l.b - l.t);
        color(cr, kListBack);
        cairo_fill(cr);
    }
    // Scrollbar track between the scroll buttons (249, 121, 263, 395).
    roundedPath(cr, 249.5, 121.5, 13, 273, 4);
    color(cr, kGroove);
    cairo_fill_preserve(cr);
    color(cr, kSectionLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Slider section: six columns 59 pixels apart.
    box(cr, 266, 6, 368, 362, 6, kSection, hex(0x22262c), kSectionLine);
    for (int i = 0; i < 6; ++i) {
        // Columns are 55 wide and start 2 pixels left of each slider at 272 + 59 i, leaving 4
        // pixels between columns.
        const int x = 270 + 59 * i;
        roundedPath(cr, x + 0.5, 10.5, 55, 338, 4);
        color(cr, hex(0x2f353e));
        cairo_fill_preserve(cr);
        color(cr, hex(0x353c46));
        // This stroke uses the line width of 1 already set in the context.
        cairo_stroke(cr);
    }
    font(cr, 8, true);
    for (int i = 0; i < 6; ++i) {
        // The labels are centred over the field width, starting at the same x as the number
        // fields.
        const int x = 272 + 59 * i;
        text(cr, "max", x, 35, kFieldW, 10, Align::centre, kTextDim);
        text(cr, "min", x, 294, kFieldW, 10, Align::centre, kTextDim);
    }

    // Description: a light panel behind the field (276, 376, 621, 409).
    box(cr, 271, 372, 355, 42, 5, hex(0xffffff), hex(0xeef0f3), hex(0x8b95a3));
}

// The groove is centred: gx = 20 - 3 = 17, so it spans x 17..23 and y 10..176. An unused slider
// gets a fainter groove and no ticks.
void sliderBack(cairo_t* cr, bool inUse) {
    // A recessed groove in the middle, ticks at every tenth of the handle's travel.
    const double gx = kSliderW / 2.0 - 3;
    roundedPath(cr, gx, 10, 6, kSliderH - 20, 3);
    color(cr, kGroove, inUse ? 1.0 : 0.6);
    cairo_fill_preserve(cr);
    color(cr, inUse ? hex(0x4a5260) : kOffLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (!inUse) return;
    for (int k = 0; k <= 10; ++k) {
        // The ticks sit 14.8 pixels apart on half-pixel rows: k = 0 gives 18.5 and k = 10 gives
        // 166.5. Ticks 0, 5 and 10 are longer and brighter.
        const double y = std::round(18 + k * 14.8) + 0.5;
        const double len = (k % 5 == 0) ? 7 : 4;
        color(cr, k % 5 == 0 ? hex(0x8994a3) : hex(0x5c6573));
        // The ticks stop 3 pixels short of each side of the 6-pixel groove, on the left at gx - 3
        // and on the right at gx + 9.
        cairo_move_to(cr, gx - 3 - len, y);
        cairo_line_to(cr, gx - 3, y);
        cairo_move_to(cr, gx + 9, y);
        cairo_line_to(cr, gx + 9 + len, y);
        // Drawn at the width of 1 set above.
        cairo_stroke(cr);
    }
}

// The body is inset 3 pixels at the sides and 1 at the top and bottom. A dark 2-pixel line at y
// 9..11 with a half-white line just below it gives the engraved grip; learning switches to amber.
void handle(cairo_t* cr, bool learning) {
    const Rgb top = learning ? kAmber : hex(0xe3e7ec);
    const Rgb bottom = learning ? kAmberDeep : hex(0x98a1ad);
    box(cr, 3, 1, kHandleW - 6, kHandleH - 2, 4, top, bottom, hex(0x14171b));
    cairo_rectangle(cr, 6, kHandleH / 2 - 1, kHandleW - 12, 2);
    color(cr, learning ? hex(0x4a2a00) : hex(0x2b3038));
    cairo_fill(cr);
    cairo_rectangle(cr, 6, kHandleH / 2 + 1, kHandleW - 12, 1);
    color(cr, hex(0xffffff), 0.5);
    cairo_fill(cr);
}

// An unused field is flat whatever light says. Otherwise light gives the white label look and dark
// gives the blue number field.
void field(cairo_t* cr, int w, int h, bool inUse, bool light) {
    if (!inUse) {
        box(cr, 0, 0, w, h, 3, kOff, kOff, kOffLine);
        return;
    }
    if (light)
        box(cr, 0, 0, w, h, 3, hex(0xffffff), hex(0xf1f3f6), hex(0x8b95a3));
    else
        box(cr, 0, 0, w, h, 3, kFieldBack, kFieldBack, kFieldLine);
    // A faint inner shadow along the top edge: the field lies below the panel.
    cairo_rectangle(cr, 2, 1, w - 4, 1);
    // The shadow at y = 1 lies just inside the outline and is lighter on white fields.
    color(cr, hex(0x000000), light ? 0.12 : 0.25);
    cairo_fill(cr);
}

// A push button: state 0 at rest, 1 pressed, 2 pressed in the alternate mode.
void pushButton(cairo_t* cr, double y, const char* label, int state, bool led, bool ledLit) {
    // States 1 and 2 both count as pressed and move the contents one pixel right and down; only
    // state 2 turns amber.
    const bool pressed = state != 0;
    const Rgb top = state == 2 ? kAmber : pressed ? kAccentDeep : hex(0x4a5462);
    const Rgb bottom = state == 2 ? kAmberDeep : pressed ? hex(0x1f4c6b) : hex(0x323944);
    box(cr, 0, y, kButtonW, kButtonH, 5, top, bottom, hex(0x12151a));
    const double shift = pressed ? 1 : 0;
    font(cr, 10, true);
    if (led) {
        // The LED sits at x = 10, centred vertically. The label is then centred in the 38 pixels
        // from x = 16.
        cairo_arc(cr, 10 + shift, y + kButtonH / 2.0 + shift, 3.5, 0, 2 * M_PI);
        color(cr, ledLit ? hex(0xff4a3d) : hex(0x5a626e));
        cairo_fill_preserve(cr);
        color(cr, hex(0x0c0e11));
        cairo_stroke(cr);
        text(cr, label, 16 + shift, y + shift, kButtonW - 18, kButtonH, Align::centre, kText);
    } else {
        text(cr, label, shift, y + shift, kButtonW, kButtonH, Align::centre, kText);
    }
}

void arrowButton(cairo_t* cr, double y, bool up, bool pressed) {
    box(cr, 0, y, kScrollW, kScrollH, 3, pressed ? kAccentDeep : hex(0x4a5462), pressed ? hex(0x1f4c6b) : hex(0x323944),
        hex(0x12151a));
    // The arrow is 8 pixels wide and 5 tall around the centre, moved down one pixel when pressed.
    const double cx = kScrollW / 2.0, cy = y + kScrollH / 2.0 + (pressed ? 1 : 0);
    if (up) {
        cairo_move_to(cr, cx - 4, cy + 2);
        cairo_line_to(cr, cx + 4, cy + 2);
        cairo_line_to(cr, cx, cy - 3);
    } else {
        cairo_move_to(cr, cx - 4, cy - 2);
        cairo_line_to(cr, cx + 4, cy - 2);
        cairo_line_to(cr, cx, cy + 3);
    }
    cairo_close_path(cr);
    color(cr, kText);
    cairo_fill(cr);
}

void thumb(cairo_t* cr) {
    box(cr, 1, 0, kThumbW - 2, kThumbH, 4, hex(0xe3e7ec), hex(0x98a1ad), hex(0x14171b));
    for (int k = -1; k <= 1; ++k) {
        // kThumbH / 2 is 15, so the grip lines fall at y 10, 14 and 18.
        cairo_rectangle(cr, 4, kThumbH / 2 + 4 * k - 1, kThumbW - 8, 1);
        color(cr, hex(0x2b3038));
        cairo_fill(cr);
    }
}

void about(cairo_t* cr) {
    box(cr, 0, 0, kAboutW, kAboutH, 10, hex(0x36414f), hex(0x1d2228), kAccent);
    font(cr, 30, true);
    // Left alignment ignores the width, so 0 does no harm here.
    text(cr, "Qelvane", 13, 14, 0, 36, Align::left, kText);
    cairo_rectangle(cr, 13, 52, 120, 2);
    color(cr, kAccent);
    cairo_fill(cr);
    font(cr, 11, false);
    text(cr, "Modular multi-effect plug-in", 13, 57, 274, 16, Align::left, kTextDim);
    // The link line: the editor opens the web page for clicks in (13, 76, 218, 89).
    font(cr, 11, true);
    const double w = text(cr, "Visit the Qelvane web site", 13, 76, 205, 13, Align::left, kAccent);
    // The underline follows the measured advance, rounded to whole pixels, at y = 88 inside the
    // click area.
    cairo_rectangle(cr, 13, 88, std::round(w), 1);
    color(cr, kAccent);
    cairo_fill(cr);
    font(cr, 10, false);
    text(cr, "Version 1.0", 13, 112, 274, 14, Align::left, kTextDim);
    text(cr, "Click anywhere to close.", 13, 132, 274, 14, Align::left, kTextDim);
}

void importButton(cairo_t* cr, double y, bool pressed) {
    // The left part stays transparent: there the window shows the logo (the about area lies on top of it).
    cairo_save(cr);
    cairo_translate(cr, kImportButtonX, 0);
    // The 22-pixel button starts one pixel down in its 24-pixel frame.
    box(cr, 0, y + 1, kButtonW, kButtonH, 5, pressed ? kAccentDeep : hex(0x4a5462),
        pressed ? hex(0x1f4c6b) : hex(0x323944), hex(0x12151a));
    font(cr, 10, true);
    text(cr, "Import", pressed ? 1 : 0, y + 1 + (pressed ? 1 : 0), kButtonW, kButtonH, Align::centre, kText);
    cairo_restore(cr);
}

// Text must come from Liberation Sans, or the pictures would differ from machine to machine.
bool fontIsThere() {
    // Fontconfig's best match after substitution may be another family, so only an exact family
    // name counts. Null selects the current configuration.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool ok = false;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
        ok = std::strcmp(reinterpret_cast<const char*>(family), "Liberation Sans") == 0;
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status is 2 for wrong use and 1 for a missing font or any failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qelvane-artgen <output folder>\n");
        return 2;
    }
    if (!fontIsThere()) {
        std::fprintf(stderr, "qelvane-artgen: the font Liberation Sans is missing (fonts-liberation2)\n");
        return 1;
    }
    const std::string dir = argv[1];
    bool ok = true;
    // The &= keeps writing the remaining pictures after a failure, while ok still records it.
    ok &= writePicture(dir, 128, kWindowW, kWindowH, background);
    ok &= writePicture(dir, 129, kSliderW, kSliderH, [](cairo_t* cr) { sliderBack(cr, true); });
    ok &= writePicture(dir, 130, kSliderW, kSliderH, [](cairo_t* cr) { sliderBack(cr, false); });
    ok &= writePicture(dir, 131, kHandleW, kHandleH, [](cairo_t* cr) { handle(cr, false); });
    ok &= writePicture(dir, 132, kHandleW, kHandleH, [](cairo_t* cr) { handle(cr, true); });
    // The odd numbers get the in-use field and the even numbers the unused one; each picture of a
    // group is identical.
    for (int n : {133, 135, 137})
        ok &= writePicture(dir, n, kFieldW, kFieldH, [](cairo_t* cr) { field(cr, kFieldW, kFieldH, true, false); });
    for (int n : {134, 136, 138})
        ok &= writePicture(dir, n, kFieldW, kFieldH, [](cairo_t* cr) { field(cr, kFieldW, kFieldH, false, false); });
    ok &= writePicture(dir, 139, kLabelW, kLabelH, [](cairo_t* cr) { field(cr, kLabelW, kLabelH, true, true); });
    ok &= writePicture(dir, 140, kLabelW, kLabelH, [](cairo_t* cr) { field(cr, kLabelW, kLabelH, false, true); });
    // Frames top to bottom: LED off, LED lit, pressed with the LED lit.
    ok &= writePicture(dir, 141, kButtonW, 3 * kButtonH, [](cairo_t* cr) {
        pushButton(cr, 0, "MIDI", 0, true, false);
        pushButton(cr, kButtonH, "MIDI", 0, true, true);
        pushButton(cr, 2 * kButtonH, "MIDI", 1, true, true);
    });
    // Frames: Random at rest, Random pressed, and Undo in the amber state.
    ok &= writePicture(dir, 142, kButtonW, 3 * kButtonH, [](cairo_t* cr) {
        pushButton(cr, 0, "Random", 0, false, false);
        pushButton(cr, kButtonH, "Random", 1, false, false);
        pushButton(cr, 2 * kButtonH, "Undo", 2, false, false);
    });
    // Frames: the arrow at rest, then pressed.
    ok &= writePicture(dir, 143, kScrollW, 2 * kScrollH, [](cairo_t* cr) {
        arrowButton(cr, 0, true, false);
        arrowButton(cr, kScrollH, true, true);
    });
    ok &= writePicture(dir, 144, kScrollW, 2 * kScrollH, [](cairo_t* cr) {
        arrowButton(cr, 0, false, false);
        arrowButton(cr, kScrollH, false, true);
    });
    ok &= writePicture(dir, 145, kThumbW, kThumbH, thumb);
    ok &= writePicture(dir, 146, kAboutW, kAboutH, about);
    // Two 24-pixel frames, at rest and pressed.
    ok &= writePicture(dir, 150, kImportW, 2 * kImportH, [](cairo_t* cr) {
        importButton(cr, 0, false);
        importButton(cr, kImportH, true);
    });
    return ok ? 0 : 1;
}

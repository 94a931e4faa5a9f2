#pragma once

#include "ui/look.h"

#include <QColor>

#include <algorithm>
#include <cmath>

// The program's colours, shared by the windows, the style sheet and the
// tool that draws the pictures of skin/. Each look has its own set; the names
// below are the colours of the look chosen at start (use() before the first
// window is made). Text colours (ink, muted, frame, alert, warning, success)
// read at 4.5:1 or better on the backgrounds (content, white, cream, button)
// in every look.
namespace corvasse::ui::palette {

struct Colours
{
    QColor frame;         // headings, frames of boxes, links
    QColor navigation;    // the navigation bar, behind its glyphs
    QColor navigationTop; // top of the navigation gradient
    QColor glyph;         // glyphs on pale buttons
    QColor accent;        // the main action of a window
    QColor accentDark;
    QColor warning;       // countdowns, keyboard focus
    QColor alert;         // right answers, accuracy
    QColor content;       // behind the content panels
    QColor cream;         // busy boxes, answer panel, dialogs
    QColor ink;           // body text
    QColor muted;         // hints
    QColor border;        // group boxes
    QColor white;         // the surface of boxes, lists and fields
    QColor bar;           // title bar, splash, filled buttons
    QColor onBar;         // text on bar and navigation
    QColor onAccent;      // text on accent and accentDark
    QColor selection;     // chosen rows
    QColor onSelection;
    QColor success;       // text that says done or right
    QColor button;        // pale buttons, their text in frame
    QColor buttonHover;
    QColor buttonBorder;
    QColor disabledText;
    QColor disabledBack;
    QColor headerBack;    // title rows of grids
    QColor headerText;
    QColor gridLine;
    QColor busyBorder;    // busy boxes (on cream)
    QColor busyText;
    QColor screen;        // behind videos
    QColor screenText;
    QColor splashText;    // small text on bar
    QColor fieldDisabled; // a field that cannot be edited
};

inline Colours coloursOf(Look look)
{
    switch (look) {
    case Look::Dark:
        return {
            .frame = {138, 180, 248}, .navigation = {30, 52, 88}, .navigationTop = {44, 72, 118},
            .glyph = {138, 180, 248}, .accent = {0, 121, 107}, .accentDark = {0, 100, 90},
            .warning = {255, 183, 77}, .alert = {255, 138, 128}, .content = {24, 28, 34},
            .cream = {46, 42, 32}, .ink = {230, 234, 240}, .muted = {170, 178, 190},
            .border = {70, 80, 96}, .white = {34, 39, 46}, .bar = {28, 48, 80},
            .onBar = {235, 240, 248}, .onAccent = {255, 255, 255}, .selection = {52, 92, 160},
            .onSelection = {255, 255, 255}, .success = {100, 210, 175}, .button = {44, 52, 64},
            .buttonHover = {58, 68, 84}, .buttonBorder = {90, 104, 126},
            .disabledText = {150, 156, 166}, .disabledBack = {40, 44, 50}, .headerBack = {52, 58, 68},
            .headerText = {230, 234, 240}, .gridLine = {62, 68, 78}, .busyBorder = {140, 120, 70},
            .busyText = {240, 225, 180}, .screen = {10, 12, 16}, .screenText = {170, 178, 190},
            .splashText = {200, 215, 240}, .fieldDisabled = {60, 64, 70}};
    case Look::HighContrast:
        return {
            .frame = {255, 255, 0}, .navigation = {0, 0, 0}, .navigationTop = {0, 0, 0},
            .glyph = {255, 255, 0}, .accent = {255, 255, 0}, .accentDark = {255, 255, 255},
            .warning = {255, 170, 0}, .alert = {255, 128, 128}, .content = {0, 0, 0},
            .cream = {0, 0, 0}, .ink = {255, 255, 255}, .muted = {230, 230, 230},
            .border = {255, 255, 255}, .white = {0, 0, 0}, .bar = {0, 0, 0}, .onBar = {255, 255, 255},
            .onAccent = {0, 0, 0}, .selection = {0, 255, 255}, .onSelection = {0, 0, 0},
            .success = {0, 255, 128}, .button = {0, 0, 0}, .buttonHover = {48, 48, 48},
            .buttonBorder = {255, 255, 255}, .disabledText = {170, 170, 170},
            .disabledBack = {0, 0, 0}, .headerBack = {40, 40, 40}, .headerText = {255, 255, 0},
            .gridLine = {255, 255, 255}, .busyBorder = {255, 255, 255}, .busyText = {255, 255, 255},
            .screen = {0, 0, 0}, .screenText = {255, 255, 255}, .splashText = {255, 255, 255},
            .fieldDisabled = {40, 40, 40}};
    case Look::Standard:
        break;
    }
    return {
            .frame = {31, 78, 140}, .navigation = {42, 94, 165}, .navigationTop = {52, 110, 190},
            .glyph = {38, 98, 176}, .accent = {0, 121, 107}, .accentDark = {0, 100, 90},
            .warning = {176, 78, 0}, .alert = {211, 47, 47}, .content = {244, 247, 251},
            .cream = {255, 248, 225}, .ink = {33, 43, 54}, .muted = {96, 104, 116},
            .border = {200, 212, 228}, .white = {255, 255, 255}, .bar = {31, 78, 140},
            .onBar = {255, 255, 255}, .onAccent = {255, 255, 255}, .selection = {31, 78, 140},
            .onSelection = {255, 255, 255}, .success = {0, 110, 98}, .button = {232, 240, 250},
            .buttonHover = {214, 228, 246}, .buttonBorder = {170, 195, 228},
            .disabledText = {92, 100, 112}, .disabledBack = {226, 230, 235},
            .headerBack = {192, 192, 192}, .headerText = {0, 0, 0}, .gridLine = {208, 208, 208},
            .busyBorder = {214, 190, 120}, .busyText = {90, 70, 20}, .screen = {24, 32, 44},
            .screenText = {160, 170, 185}, .splashText = {220, 232, 250},
            .fieldDisabled = {192, 192, 192}};
}

// Every colour by its name, as the style sheet writes it (@name).
struct ColourName
{
    const char16_t *name;
    QColor Colours::*colour;
};
inline constexpr ColourName colourNames[] = {
    {u"frame", &Colours::frame},
    {u"navigation", &Colours::navigation},
    {u"navigationTop", &Colours::navigationTop},
    {u"glyph", &Colours::glyph},
    {u"accent", &Colours::accent},
    {u"accentDark", &Colours::accentDark},
    {u"warning", &Colours::warning},
    {u"alert", &Colours::alert},
    {u"content", &Colours::content},
    {u"cream", &Colours::cream},
    {u"ink", &Colours::ink},
    {u"muted", &Colours::muted},
    {u"border", &Colours::border},
    {u"white", &Colours::white},
    {u"bar", &Colours::bar},
    {u"onBar", &Colours::onBar},
    {u"onAccent", &Colours::onAccent},
    {u"selection", &Colours::selection},
    {u"onSelection", &Colours::onSelection},
    {u"success", &Colours::success},
    {u"button", &Colours::button},
    {u"buttonHover", &Colours::buttonHover},
    {u"buttonBorder", &Colours::buttonBorder},
    {u"disabledText", &Colours::disabledText},
    {u"disabledBack", &Colours::disabledBack},
    {u"headerBack", &Colours::headerBack},
    {u"headerText", &Colours::headerText},
    {u"gridLine", &Colours::gridLine},
    {u"busyBorder", &Colours::busyBorder},
    {u"busyText", &Colours::busyText},
    {u"screen", &Colours::screen},
    {u"screenText", &Colours::screenText},
    {u"splashText", &Colours::splashText},
    {u"fieldDisabled", &Colours::fieldDisabled},
};

// The relative luminance of a colour and the contrast ratio of two, as the
// web's accessibility guidelines define them (1 to 21; text wants 4.5).
inline double relativeLuminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours in use, and which look they are.
inline Colours current = coloursOf(Look::Standard);
inline Look currentLook = Look::Standard;

// Chooses the look; before any window is made (the windows take their
// colours when they are made).
inline void use(Look look)
{
    current = coloursOf(look);
    currentLook = look;
}

inline const QColor &frame = current.frame;
inline const QColor &navigation = current.navigation;
inline const QColor &navigationTop = current.navigationTop;
inline const QColor &glyph = current.glyph;
inline const QColor &accent = current.accent;
inline const QColor &accentDark = current.accentDark;
inline const QColor &warning = current.warning;
inline const QColor &alert = current.alert;
inline const QColor &content = current.content;
inline const QColor &cream = current.cream;
inline const QColor &ink = current.ink;
inline const QColor &muted = current.muted;
inline const QColor &border = current.border;
inline const QColor &white = current.white;
inline const QColor &bar = current.bar;
inline const QColor &onBar = current.onBar;
inline const QColor &onAccent = current.onAccent;
inline const QColor &selection = current.selection;
inline const QColor &onSelection = current.onSelection;
inline const QColor &success = current.success;
inline const QColor &button = current.button;
inline const QColor &buttonHover = current.buttonHover;
inline const QColor &buttonBorder = current.buttonBorder;
inline const QColor &disabledText = current.disabledText;
inline const QColor &disabledBack = current.disabledBack;
inline const QColor &headerBack = current.headerBack;
inline const QColor &headerText = current.headerText;
inline const QColor &gridLine = current.gridLine;
inline const QColor &busyBorder = current.busyBorder;
inline const QColor &busyText = current.busyText;
inline const QColor &screen = current.screen;
inline const QColor &screenText = current.screenText;
inline const QColor &splashText = current.splashText;
inline const QColor &fieldDisabled = current.fieldDisabled;

} // namespace corvasse::ui::palette

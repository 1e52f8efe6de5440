/*
 * Sets the colours for tooltips, popup menus and text fields, and replaces the drawing of tooltips
 * and menu backgrounds. A tooltip is laid out twice through layOutTooltip: getTooltipBounds
 * measures the text to size and place the box, then drawTooltip lays it out again inside the size
 * it is given. The two must agree on padding, or the text would wrap differently from how it was
 * measured.
 */
#include "LookAndFeel.h"

#include "Drawing.h"
#include "Theme.h"

namespace vell::gui
{

namespace
{

constexpr int tooltipMaxTextWidth = 260;
constexpr int tooltipPaddingX = 9;
constexpr int tooltipPaddingY = 6;
constexpr float tooltipCornerSize = 3.0f;

} // namespace

LookAndFeel::LookAndFeel()
{
    // Alpha 0xf2 is 242 of 255, so the box is not quite opaque, unlike the menu's background.
    setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0xf20e0f10));
    setColour (juce::TooltipWindow::textColourId, textColour);
    setColour (juce::TooltipWindow::outlineColourId, atAlpha (accentColour, 115));

    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff0e0f10));
    setColour (juce::PopupMenu::textColourId, textColour);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, accentColour);
    // Dark text, because the highlight behind it is the light accent colour.
    setColour (juce::PopupMenu::highlightedTextColourId, editorFillColour);

    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0b0c0d));
    setColour (juce::TextEditor::textColourId, lcdTextColour);
    setColour (juce::TextEditor::highlightColourId, atAlpha (accentColour, 102));
    setColour (juce::TextEditor::highlightedTextColourId, textColour);
    // A field without the focus shows no outline; the colour below applies once it has it.
    setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::TextEditor::focusedOutlineColourId, atAlpha (accentColour, 153));
    setColour (juce::CaretComponent::caretColourId, lcdTextColour);
}

void LookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (atAlpha (accentColour, 89));
    g.drawRect (juce::Rectangle<int> (width, height).toFloat(), 1.0f);
}

juce::Font LookAndFeel::getPopupMenuFont()
{
    return fonts->labelFont (17.0f, 0.08f);
}

juce::Font LookAndFeel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}

juce::Rectangle<int> LookAndFeel::getTooltipBounds (const juce::String& text,
                                                    juce::Point<int> mouse,
                                                    juce::Rectangle<int> area)
{
    const auto layout = layOutTooltip (text, juce::Justification::left, tooltipMaxTextWidth);
    const auto width = (int) std::ceil (layout.getWidth()) + 2 * tooltipPaddingX;
    const auto height = (int) std::ceil (layout.getHeight()) + 2 * tooltipPaddingY;

    // Towards the middle of the area, with more room on the right, where the pointer's arrow is.
    const auto x = mouse.x > area.getCentreX() ? mouse.x - width - 12 : mouse.x + 24;
    // In a 430 by 300 area, a 118 by 26 box for a pointer at (300, 200) goes left and up, to x =
    // 300 - 118 - 12 = 170 and y = 200 - 26 - 6 = 168.
    const auto y = mouse.y > area.getCentreY() ? mouse.y - height - 6 : mouse.y + 6;

    // A wide box can still cross an edge after the choice of side, so it is pushed back inside.
    return juce::Rectangle<int> (x, y, width, height).constrainedWithin (area);
}

void LookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto box = juce::Rectangle<int> (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (box, tooltipCornerSize);

    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    // A stroke is centred on its path, so half a pixel of inset puts the one-pixel outline wholly
    // inside the box.
    g.drawRoundedRectangle (box.reduced (0.5f), tooltipCornerSize, 1.0f);

    layOutTooltip (text, juce::Justification::centredLeft, width - 2 * tooltipPaddingX)
        .draw (g, box.reduced (tooltipPaddingX, tooltipPaddingY));
}

// Holds the font and colour that measuring and drawing have in common. The text wraps at maxWidth,
// and the layout's own size is that of the wrapped lines, which may be narrower.
juce::TextLayout LookAndFeel::layOutTooltip (const juce::String& text,
                                             juce::Justification justification,
                                             int maxWidth) const
{
    juce::AttributedString styled;
    styled.setJustification (justification);
    styled.append (text, fonts->buttonFont (12.0f, 0.02f), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    layout.createLayout (styled, (float) maxWidth);
    return layout;
}

} // namespace vell::gui

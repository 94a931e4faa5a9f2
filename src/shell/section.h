#pragma once

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace corvasse::shell {

class ShellApi;

// A button a section adds to the help centre's column, below the help items
// (the manual bank update, the safety net of the records, the question files).
struct HelpButton
{
    QString name;    // its object name
    QString caption;
    QString hint;    // its tooltip, or none
    // What it does; asking is the help centre's panel, which its windows and
    // messages belong to.
    std::function<void(QWidget *asking)> clicked;
};

// What a subsystem gives the main window: the navigation button it answers
// to, its content panel, and what it does when the main window opens it,
// moves away from it, changes size or reaches one of its one-shot timers.
class Section
{
public:
    virtual ~Section() = default;

    // The navigation button, such as "SpeedButton3".
    virtual QString button() const = 0;
    // The content panel, named as the panel it is ("Panel6"); null for a
    // section that opens a window of its own.
    virtual QWidget *panel() const = 0;
    // The button was pressed. Runs inside the main window's guard.
    virtual void open() = 0;
    // Its panel has left the front: stop players, hide boxes.
    virtual void leave() {}
    // The main window was maximised or restored while the panel was in front.
    virtual void resized() {}
    // The end of the main window's show handler, before the window is
    // visible: false keeps the learner out and ends the program.
    virtual bool admit() { return true; }
    // The main window's one-shot timers (only when online, after the login).
    virtual void noticeDue() {}
    virtual void updateCheckDue() {}

    // How an open practice or exam window of the section gives way.
    enum class Release {
        Ask,  // another start: the learner is asked first
        Save, // the program ends: what is on screen is saved, nothing asked
    };
    // The section's open practice or exam window ends, saving the answer on
    // screen (an exam also its clock). False when the learner chose to stay
    // in it; it is then in front again.
    virtual bool release(Release) { return true; }
    // Whether the section has a practice or exam window open.
    virtual bool holdsWork() const { return false; }

    // The buttons the section adds to the help centre's column, in order.
    // Asked when the help centre is made, of the sections made at start.
    virtual std::vector<HelpButton> helpButtons() { return {}; }
    // A card the section shows on the welcome panel (a child of parent), or
    // null. Asked once, of the sections made at start, before the bank opens.
    virtual QWidget *welcomeCard(QWidget *parent)
    {
        (void)parent;
        return nullptr;
    }
};

using Sections = std::vector<std::unique_ptr<Section>>;

// The section answering to a navigation button, or null.
inline Section *sectionOfButton(const Sections &sections, const QString &button)
{
    const auto found = std::find_if(sections.cbegin(), sections.cend(),
                                    [&](const auto &section) { return section->button() == button; });
    return found == sections.cend() ? nullptr : found->get();
}

// The help centre's buttons of every section, in the sections' order.
inline std::vector<HelpButton> helpButtonsOf(const Sections &sections)
{
    std::vector<HelpButton> buttons;
    for (const auto &section : sections) {
        for (HelpButton &button : section->helpButtons())
            buttons.push_back(std::move(button));
    }
    return buttons;
}

// Every section of the program, in no particular order (the navigation bar
// keeps its own). Defined by the composition root, apart from the main window.
Sections composeSections(ShellApi &shell);

} // namespace corvasse::shell

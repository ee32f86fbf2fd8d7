// Window services: every window of the program is a top-level Window with no
// owner, opened at most once through OpenWindow and closed through
// CloseWindow or EndProgram. Handlers use only these operations.
//
// No window is deleted under code of its own. A dialog or message box runs
// its own event loop, and in that loop a screen reader, voice control or
// automation can close the window behind it (a window manager's close is
// blocked, an accessible press of "عودة" or "إغلاق" is not), and so can
// EndProgram. Qt would delete such a window inside the dialog's loop, under
// the handler that waits for the dialog, and with it a dialog that is its
// child. So while a dialog runs, or a handler bound with onClick runs, the
// platform holds every window that closes, whatever its class: it is hidden,
// takes no input (no handler of it runs again), and the dialogs it owns are
// rejected; it is deleted from the event loop once the last of these has
// returned.
//
// How a new dialog must run (settings, worksheets, graph and practice
// windows, anything modal):
//   - run it with RunModal(dialog), never dialog.exec() or a QEventLoop of
//     its own; message boxes go through ShowMessage, files through
//     platform/save_file.h, modal windows through OpenWindow(Show::Modal);
//   - give it its window as parent: the dialog then closes with it;
//   - after RunModal returns, a handler asks isClosed() (or, for a window
//     that is no Window, whether RunModal answered Rejected) before it
//     touches its window again;
//   - close windows with close() or CloseWindow, never delete or
//     deleteLater one: a window with WA_DeleteOnClose is then held like any
//     other.
// The GUI tests stop on a modal window shown while no window is held
// (RunGuiTest watches for it): a loop that would delete under its caller.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class QDialog;

namespace platform
{

// While one of these lives, windows that close are held as described above
// and deleted when the last one ends. RunModal, OpenWindow(Show::Modal) and
// onClick's handlers take one; code that runs a nested event loop of its
// own would take one too.
class WindowHold
{
  public:
    WindowHold();
    ~WindowHold();
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;
};

// True while a hold is taken.
bool WindowsAreHeld();

// Runs a dialog modally under a hold and returns its result. A dialog whose
// window closes while it runs is rejected; one whose window has closed
// already is not shown and answers Rejected.
int RunModal(QDialog& dialog);

enum class Show { Modeless, Modal };

// Base of every window: right-to-left, minimise and close boxes without a
// maximise box, deleted when closed (its boxes' texts are its whole state, so
// closing discards it and the next opening starts empty). Windows show the
// application's icon and follow the palette, also when it changes.
class Window : public QWidget
{
    Q_OBJECT

  public:
    // Client area in twips, as the window's layout gives it.
    Window(int widthTwips, int heightTwips);

    // Runs when the window is being opened, before it is shown; a window that
    // closes itself here is never shown.
    virtual void Form_Load() {}

    // True once the window has been closed. A handler that waited in a
    // message box asks this before it goes on: a screen reader or automation
    // can close a window behind its box. The window itself stays until the
    // handler has returned.
    bool isClosed() const { return closed_; }

  Q_SIGNALS:
    void closed();

  protected:
    // Call once after the form's setupUi: applies the layout's fonts and
    // colours and places the window.
    void finishLayout();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Binds a button's click to a handler of this window. The handler runs
    // under a hold, so a window closed while it runs is deleted only after
    // it has returned; a closed window runs no handler.
    template <class W> void onClick(QAbstractButton* button, void (W::*handler)())
    {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            if (closed_)
                return;
            const WindowHold hold;
            (static_cast<W*>(this)->*handler)();
        });
    }

  private:
    bool applyingColours_ = false;
    bool closed_ = false;
};

namespace detail
{
// False when the window refused to open in its Form_Load (it is gone then).
bool showWindow(Window* window, Show how, bool created);
} // namespace detail

// Opens W, or brings the open one to the front with its contents unchanged.
// Modal: no other window takes input, and the call returns when W has closed.
// Returns the open modeless window; nullptr when it refused to open, and
// after a modal window, which has closed by then.
template <class W> W* OpenWindow(Show how)
{
    static QPointer<W> instance;
    const bool created = instance.isNull() || instance->isHidden();
    if (created)
        instance = new W;
    if (!detail::showWindow(instance, how, created) || how == Show::Modal)
        return nullptr;
    return instance;
}

void CloseWindow(QWidget* window);

// Closes every window at once and ends the program.
void EndProgram();

// The main menu registers itself so later windows can open centred over it,
// as far as the screen lets them: every window opens wholly on the screen.
void SetStartWindow(QWidget* window);

// The open window of type W that belongs to `owner` (its worked solution,
// graph or practice window), or none.
template <class W> W* OpenChild(QWidget* owner)
{
    for (W* w : owner->findChildren<W*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace platform

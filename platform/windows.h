// Window services: every window of the program is a top-level Window with no
// owner, opened at most once through OpenWindow and closed through
// CloseWindow or EndProgram. Handlers use only these operations.
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform
{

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

  Q_SIGNALS:
    void closed();

  protected:
    // Call once after the form's setupUi: applies the layout's fonts and
    // colours and places the window.
    void finishLayout();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool applyingColours_ = false;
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

} // namespace platform

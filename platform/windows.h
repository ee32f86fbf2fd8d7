// Window services: every window of the program is a top-level Window with no
// owner, opened at most once through OpenWindow and closed through
// CloseWindow or EndProgram. Handlers use only these operations.
#pragma once

#include <QAbstractButton>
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

    // True once the window has been closed. A handler that waited in a
    // message box asks this before it goes on: a screen reader or automation
    // can close a window behind its box.
    bool isClosed() const { return closed_; }

  Q_SIGNALS:
    void closed();

  protected:
    // Call once after the form's setupUi: applies the layout's fonts and
    // colours and places the window.
    void finishLayout();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Binds a button's click to a handler of this window. A window closed
    // while one of its handlers runs is deleted only after that handler has
    // returned, so no handler ever runs on a deleted window.
    template <class W> void onClick(QAbstractButton* button, void (W::*handler)())
    {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            ++running_;
            (static_cast<W*>(this)->*handler)();
            --running_;
            if (running_ == 0 && deleteWhenDone_)
                deleteLater();
        });
    }

  private:
    bool applyingColours_ = false;
    int running_ = 0;
    bool closed_ = false;
    bool deleteWhenDone_ = false;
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

// The dialog "الإعدادات": how the program writes its mathematics, as one of
// three presets or its four choices mixed, with a line written so; and the
// text size and contrast for a student who sees poorly. The main
// menu creates it when its button is pressed and runs it through
// platform::RunModal; "موافق" makes the choice the one in effect.
#pragma once

#include "windows/display_settings.h"
#include "working/notation.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace windows
{

class SettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit SettingsDialog(QWidget* parent);

    // The notation the dialog's choices make.
    working::Notation notation() const;
    void setNotation(const working::Notation& notation);
    // The text size and contrast the dialog's choices make.
    DisplaySettings display() const;
    void setDisplay(const DisplaySettings& display);

    void accept() override;

  private:
    void choicesChanged();
    void showSample();

    std::array<QRadioButton*, 3> presets_{};
    QComboBox* digits_ = nullptr;
    QComboBox* decimalMark_ = nullptr;
    QComboBox* letters_ = nullptr;
    QComboBox* direction_ = nullptr;
    QVBoxLayout* sampleBox_ = nullptr;
    QLabel* sample_ = nullptr;
    QComboBox* textSize_ = nullptr;
    QComboBox* contrast_ = nullptr;
    QLabel* nextStart_ = nullptr;
    bool setting_ = false;
};

} // namespace windows

#pragma once

#include "app/ImeInstallation.h"

#include <QWidget>

class QLabel;
class QTextBrowser;

/// The settings dialog's page 他のアプリで入力: whether the program's IBus engine and fcitx5
/// input method are installed, whether each framework is installed and runs, and how to add
/// them to the desktop's input methods beside Mozc or Anthy. It looks once, when it is built.
class InputMethodsPage : public QWidget
{
    Q_OBJECT

public:
    /// The page over what lookup finds (the system's folders, or a test's).
    explicit InputMethodsPage(const ImeLookup &lookup, QWidget *parent = nullptr);

    /// The tab's caption.
    static QString Caption();

private:
    void ShowStates(const ImeFrameworkState &ibus, const ImeFrameworkState &fcitx5);

    QLabel *IBusEngineState = nullptr;
    QLabel *IBusFrameworkState = nullptr;
    QLabel *Fcitx5EngineState = nullptr;
    QLabel *Fcitx5FrameworkState = nullptr;
    QTextBrowser *HowToAddText = nullptr;
};

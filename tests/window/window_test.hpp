#pragma once
// What the window tests share: a desktop that records what the window asks of
// it, a window opened in an empty current directory of its own, so that each
// test runs alone as it runs in the suite, and readers of what it shows and
// writes.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "window/form1.hpp"

namespace velkish {

// The prompts the window starts with.
inline const QString start_prompt = QStringLiteral(
    "Type blocks of text into this box and select the appropiate options to the right.  If you "
    "double-click any velkish word in this program, it will appear with a meaning and origin "
    "above.  Words that you do not want to be translated should be encased in '|' like |this|. "
    "If needed, click the picture for the readme file.  This program may be freely distributed.  "
    "Any updates will appear on my page first.");
inline const QString word_prompt = QStringLiteral("Type in lower-case to auto-complete Velkish.");

// The text a control shows; a multi-line box's line breaks are LF.
inline QString shown(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) return box->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return {};
}

// The bytes of a file.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

struct FakeDesktop {
    QStringList opened;    // every address handed to the open-URL service
    QStringList messages;  // every message box's text
    QStringList prompts;   // every question, as "title|prompt"
    QString answer = QStringLiteral("Pete");
    bool open_works = true;
    int quits = 0;
    // Told of each message ("message " and its text) and question ("asked "
    // and its title) as it comes, for a test that logs them among other events.
    std::function<void(const QString&)> heard = [](const QString&) {};

    Desktop desktop() {
        return {
            [this](const QUrl& url) {
                opened << url.toString();
                return open_works;
            },
            [this](QWidget*, const QString& text) {
                messages << text;
                heard("message " + text);
            },
            [this](QWidget*, const QString& title, const QString& prompt) {
                prompts << title + "|" + prompt;
                heard("asked " + title);
                return answer;
            },
            [this] { ++quits; },
        };
    }
};

class WindowTest : public QObject {
protected:
    // A new window on a new fake desktop, shown and active; `readme_unwritable`
    // as the program's start hands it over.
    Form1& open(const std::string& readme_unwritable = {}) {
        fake_ = FakeDesktop{};
        form_ = std::make_unique<Form1>(fake_.desktop(), readme_unwritable);
        form_->show();
        QApplication::setActiveWindow(form_.get());
        return *form_;
    }

    // Run from init() and cleanup(): each test in a new empty directory.
    void enter_empty_directory() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(dir_->path()));
    }
    void close_window() {
        form_.reset();
        QDir::setCurrent(QDir::tempPath());
        dir_.reset();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    FakeDesktop fake_;
    std::unique_ptr<Form1> form_;
};

}  // namespace velkish

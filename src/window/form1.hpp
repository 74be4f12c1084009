#pragma once
// The translator's one window. Controls and handlers carry the names of the
// window's design: a handler is named after its control and event, and the
// control arrays TxtString and image pass the element's index.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "lookup/word_box.hpp"
#include "window/controls.hpp"
#include "window/readme.hpp"

namespace velkish {

// What the window asks of the desktop. Tests put their own in place.
struct Desktop {
    std::function<bool(const QUrl&)> open_url;                   // false: could not be opened
    std::function<void(QWidget*, const QString&)> message;       // a message box with OK
    std::function<QString(QWidget*, const QString& title, const QString& prompt)> ask_text;
    std::function<void()> quit;
    FileCalls* files = nullptr;  // the file system's calls for readme.txt; null: the system's
    static Desktop system();
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `readme_unwritable`: why readme.txt may not be written at all (the
    // program's own folder could not be used), or empty.
    explicit Form1(Desktop desktop = Desktop::system(), std::string readme_unwritable = {},
                   QWidget* parent = nullptr);

    // Controls.
    std::array<ImageBox*, 2> image{};
    QLabel* Label1;
    LineBox* txtSingle_Word;
    QLabel* Label2;
    LineBox* txtMeaning;
    QLabel* Label3;
    LineBox* txtOrigin;
    QLabel* Label4;
    ControlArray<MultiLineBox, 1, 2> TxtString;  // [1] output box, [2] input box
    QLabel* Label5;
    QPushButton* cmdChange;
    OptionButton* Option1;
    OptionButton* Option2;
    CheckBox* Check1;
    QPushButton* Command1;
    QLabel* Label6;
    std::array<Lamp*, 5> Shape{};  // Shape1 to Shape5, leftmost first
    MultiLineBox* Text1;
    LineBox* Text2;
    LineBox* Text3;
    LineBox* txtDelim;
    LineBox* txtList;

    // Form variables.
    int textChanged = 0;
    QString selectedText;
    QString speakerName;
    QString lastDelimeter;

    // Whether "Translate" holds the default-button role.
    bool defaultButton() const { return cmdChange->isDefault(); }

    // Handlers.
    void Form_Load();
    void cmdChange_Click();
    void Command1_Click();
    void TxtString_Change(int index);
    void TxtString_KeyPress(int index);
    void TxtString_DblClick(int index);
    void txtSingle_Word_Change();
    void txtSingle_Word_KeyPress(int keyAscii);
    void txtSingle_Word_KeyUp(int keyCode);
    void txtDelim_KeyPress(int keyAscii);
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_Click();
    void image_Click(int index);
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();

    // The glossary lookup of the word box, and the double-click lookup.
    void Translate_Word_1();
    void auto_translate();

    // Writes readme.txt into the current directory, unless a file there of
    // that name is not the program's own or the readme may not be written.
    ReadmeResult readme();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void wire_events();
    // Writes a text box only when its text differs, so that only real
    // changes raise its change handler.
    void write(QLineEdit* box, const QString& text);
    void write(MultiLineBox* box, const QString& text);
    // The same, where `held` is the box's text as just read.
    void write(MultiLineBox* box, const QString& text, const QString& held);
    // Writes `crlf` into a box whose change has been handled already: the
    // write raises the box's change signal but not its change handler.
    void write_handled(MultiLineBox* box, const QString& crlf);
    void setDefaultButton(bool on);
    void set_lamps(int lit);  // the first `lit` lamps lit, the rest left as they are
    void darken_lamps();
    void set_back_colour(QWidget* control, unsigned colour);
    unsigned back_colour(const QWidget* control) const;
    void hourglass(bool on);
    // The word box, the word list and the separators, for the completion rules.
    WordBoxState word_box_state() const;
    void set_word_box_state(const WordBoxState& state);

    Desktop desktop_;
    std::string readme_unwritable_;
    // Word box: the keys down, by native scan code (or key where there is none),
    // since the box last took the focus.
    struct KeyDown {
        int code;      // its key code
        bool chord;    // pressed with Ctrl or Alt
        QString text;  // for a chord, the word box's text when it was pressed
    };
    std::map<std::pair<quint32, int>, KeyDown> keys_down_;
    bool writing_handled_ = false;  // while write_handled writes
    friend class FormObserver;
};

// Where the window's outer frame goes on a screen of that size, all in twips:
// the top-left corner on a screen less than 7500 twips high, centred otherwise.
QPoint window_position(int screen_width, int screen_height);

}  // namespace velkish

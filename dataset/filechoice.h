#pragma once
// Choosing a data file: choosefile offers to keep the data set in use, shows
// the file dialog of the current module word, checks the extension and the
// name, opens and splits the chosen set and refuses a read-only file to a
// module that changes data; opendialog is the lighter chooser for other
// files. Beside them the name checks and small entry helpers.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace dataset {

// The kind of dialog choosefile shows for a module word.
enum class DialogKind {
    Open,
    Save,
    // The grid asks first whether to show an existing file (open) or make
    // a new one (save).
    AskGrid,
};

// What a module word gets from choosefile: the dialog's filter (the
// platform's "description|pattern|..." form), its filter index, kind and
// title (a catalogue message number, 0 for none; titleText when fixed),
// and the accepted extensions with the question asked for another one.
struct ChooseRule {
    QString filter;
    int filterindex = 1;
    DialogKind kind = DialogKind::Open;
    int title = 0;
    QString titleText;
    QStringList accepted;  // upper case, with the dot
    int question = 853;
};
// curmodule decides the "soapcall" dialog ("filexist": update a file).
ChooseRule chooseRule(const QString &modword, const QString &curmodule = QString());

// Where opendialog puts the chosen path.
enum class OpenOutcome {
    DataFile,      // opened as the data set
    KeepPath,      // stays in datafile (pictures)
    SoapCallFile,  // to soapcallfile, datafile emptied
    SoapParmFile,  // to soapparmfile, datafile emptied
};
struct OpenRule {
    QString filter;
    int filterindex = 1;
    int title = 0;
    QStringList accepted;
    int question = 853;
    OpenOutcome outcome = OpenOutcome::DataFile;
};
OpenRule openRule(const QString &modword);

// The filter of the "prunlock" choice (release the in-use marker).
QString unlockFilter();

// True when path ends with one of the accepted extensions, ignoring case.
bool hasExtension(const QString &path, const QStringList &accepted);

// Module words whose module changes the data file: a read-only data file
// is refused to them.
bool modifiesdata(const QString &modword);

// State of the file choice besides the data set's names (ds).
struct FileChoiceState {
    QString keepfile;      // "n/a": the data set in use was kept
    QString namecheck;     // "O": the user declined the chosen name
    QString lastplotfile;  // emptied under "center"
    QString soapcallfile;
    QString soapparmfile;
    QString curfolder;     // with its trailing backslash
    QString basename;
    // The name of the set being merged (the merge module sets it).
    QString mergename;
    // The set chosen to be unlocked and its in-use marker, kept apart from
    // the open set's names, which its shut-down still needs.
    QString unlockfile;
    QString unlockmarker;
    std::int16_t filtererr = 0;
};

inline FileChoiceState choice;

// The user kept the data set in use instead of choosing another.
inline bool keptset()
{
    return choice.keepfile == u"n/a";
}
// The user declined the name chosen.
inline bool namedeclined() { return choice.namecheck == u"O"; }

// Chooses and opens the data file of the current module word; with
// "prunlock" only names the chosen set and its in-use marker
// (choice.unlockfile, choice.unlockmarker) and leaves the open set alone.
void choosefile();
// When a data set is in use, offers to go on with it; otherwise saves it or
// resets its state tag.
void asksave();
// The chooser of other files; an empty initdir becomes the data folder.
void opendialog(QString &initdir);
// Names the data set given on the command line: datafile the path, selname
// and setbase the file name, settitle the name without its last three
// characters (its extension).
void namecmdlineset(const QString &path, const QString &name);
// The "progopen" start: no data set chosen (datafile and setbase emptied),
// after the changed members of the set in use were saved.
void clearset();
// No module context: selname "123456789", chosenfile emptied.
void resetchoice();
// Closes every open file, the diagnostic channels of the shell included,
// and marks those channels closed.
void closeallfiles();
// readonly and markon from the file's read-only state.
void checkreadonly(const QString &path);
// Asks about a data set name ending in 2, 3, 4 or 5; sets namecheck.
void checknames();
// curfolder and basename from the current data set.
void fitnames();

// 0 for an empty text or a blank, 1..7 for "a".."g"; any other character
// sets filtererr to 1 and gives 0.
std::int16_t lettercode(const QString &text);
// 1 when the number conversion accepts the decimal separator text uses.
std::int16_t decsep(const QString &text);
// -1 when text (normalised in place) is numeric and a whole number.
std::int16_t isinteger(QString &text);
// -1 below, 1 above the single range, 0 within it.
std::int16_t singleover(double v);
// The text between two apostrophes, for display only: it escapes nothing,
// so nothing that builds SQL or a command line may rely on it.
QString quote(const QString &text);

} // namespace dataset

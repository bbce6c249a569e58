#pragma once
// Run-time errors of the language runtime: an exception with the platform's
// error number and description. Every routine of the system that has an error
// handler catches this type.
#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace runtime {

class vberror : public std::exception {
public:
    explicit vberror(int number, QString description = QString());

    int number() const noexcept { return number_; }
    const QString &description() const noexcept { return description_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

// The platform's own description of an error number ("Overflow" for 6, ...);
// "Application-defined or object-defined error" for a number it does not know.
// In French when the language asked says so at the moment of the call.
QString errorDescription(int number);

// Tells the runtime how to learn whether its texts are French: the program
// gives it its own language setting, read afresh at every error, so that a
// switch of language at run time reaches the next error. Without it, or
// with an empty one, the texts are English.
void setFrenchErrors(std::function<bool()> asked);

// Throws the run-time error with its platform description.
[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString &description);

// The error numbers the system's code tests by name.
namespace err {
inline constexpr int ReturnWithoutGosub = 3;
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int InternalError = 51;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIO = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int BadRecordLength = 59;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int RenameAcrossDisks = 74;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int ObjectAlreadyLoaded = 360;
inline constexpr int CantUnloadControl = 362;
inline constexpr int ObjectUnloaded = 364;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int ReadOnlyProperty = 383;
inline constexpr int CantSetWithinPage = 396;
inline constexpr int FormAlreadyShown = 400;
inline constexpr int CantShowNonModal = 401;
inline constexpr int CantCreateObject = 429;
inline constexpr int NotSupported = 438;
inline constexpr int InvalidPicture = 481;
inline constexpr int PrinterError = 482;
inline constexpr int PrinterPropertyNotSupported = 484;
inline constexpr int CommonDialogCancel = 32755;
// The flexible grid control's own errors.
inline constexpr int GridRowOutOfRange = 30009;
inline constexpr int GridBadColumn = 30010;
inline constexpr int GridBadSetting = 30014;
inline constexpr int GridClosing = 30015;
} // namespace err

} // namespace runtime

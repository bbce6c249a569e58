#include "platform/runtime/vberror.h"

#include <map>

namespace runtime {

namespace {

const std::map<int, const char *> &descriptions()
{
    static const std::map<int, const char *> table = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {14, "Out of string space"},
        {16, "Expression too complex"},
        {17, "Can't perform requested operation"},
        {18, "User interrupt occurred"},
        {20, "Resume without error"},
        {28, "Out of stack space"},
        {35, "Sub or Function not defined"},
        {47, "Too many DLL application clients"},
        {48, "Error in loading DLL"},
        {49, "Bad DLL calling convention"},
        {51, "Internal error"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {59, "Bad record length"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {63, "Bad record number"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {74, "Can't rename with different drive"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {92, "For loop not initialized"},
        {93, "Invalid pattern string"},
        {94, "Invalid use of Null"},
        {340, "Control array element does not exist"},
        {360, "Object already loaded"},
        {362, "Can't unload controls created at design time"},
        {364, "Object was unloaded"},
        {380, "Invalid property value"},
        {381, "Invalid property array index"},
        {382, "Set not supported at runtime"},
        {383, "Set not supported (read-only property)"},
        {396, "Property cannot be set within a page"},
        {400, "Form already displayed; can't show modally"},
        {401, "Can't show non-modal form when modal form is displayed"},
        {422, "Property not found"},
        {423, "Property or method not found"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {440, "Automation error"},
        {445, "Object doesn't support this action"},
        {447, "Object doesn't support current locale setting"},
        {448, "Named argument not found"},
        {449, "Argument not optional"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {451, "Property let procedure not defined and property get procedure did not return an object"},
        {457, "This key is already associated with an element of this collection"},
        {458, "Variable uses an Automation type not supported in Visual Basic"},
        {481, "Invalid picture"},
        {482, "Printer error"},
        {484, "Printer driver does not support specified property"},
        {32755, "Cancel was selected."},
    };
    return table;
}

} // namespace

QString errorDescription(int number)
{
    const auto &table = descriptions();
    const auto it = table.find(number);
    if (it == table.end())
        return QStringLiteral("Application-defined or object-defined error");
    return QString::fromLatin1(it->second);
}

vberror::vberror(int number, QString description)
    : number_(number),
      description_(description.isNull() ? errorDescription(number) : std::move(description)),
      what_(description_.toStdString())
{
}

void raise(int number)
{
    throw vberror(number);
}

void raise(int number, const QString &description)
{
    throw vberror(number, description);
}

} // namespace runtime

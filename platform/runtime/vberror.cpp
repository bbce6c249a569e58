/*
 * Builds the run-time errors and finds their texts. Both forms of raise throw a vberror, whose
 * constructor asks errorDescription for a text when it was given none. That looks the number up in
 * a fixed table and picks the English or French side by calling the function left with
 * setFrenchErrors. The choice is made while the error is being built, so an error already thrown
 * keeps its language when the setting changes.
 */
#include "platform/runtime/vberror.h"

#include <map>
#include <utility>

namespace runtime {

namespace {

// An error's description in both languages.
struct Description {
    // Plain ASCII in every entry, which is why errorDescription may read it as Latin-1.
    const char *english;
    // Accented text in UTF-8: the char8_t type keeps it in that encoding whatever character set
    // the compiler uses for ordinary literals, and fromUtf8 must read it.
    const char8_t *french;
};

// Stands in for every number without a table entry, such as the grid's 30009. It stays outside the
// table so that no number has to be reserved for it.
const Description Unknown = {"Application-defined or object-defined error",
                             u8"Erreur définie par l'application ou par l'objet"};

// Holds the one function that tells the language. It is returned by reference because
// setFrenchErrors assigns through it and frenchnow reads the same object.
std::function<bool()> &frenchasked()
{
    // Made at the first use, so setFrenchErrors works even when called during the start-up of
    // another source file, before this one's globals would be ready.
    static std::function<bool()> asked;
    return asked;
}

bool frenchnow()
{
    const auto &asked = frenchasked();
    // Calling an empty std::function throws std::bad_function_call, so the test must come first.
    // With nothing set the answer is false, meaning English.
    return asked && asked();
}

// The known numbers with their texts. A new entry needs a number not yet in the table and both
// languages, since errorDescription reads either pointer without testing it for null.
const std::map<int, Description> &descriptions()
{
    // Built once, at the first lookup, and only read afterwards. The entries point to string
    // literals, which live as long as the program, so nothing here owns or frees text.
    static const std::map<int, Description> table = {
        {3, {"Return without GoSub", u8"Return sans GoSub"}},
        {5, {"Invalid procedure call or argument", u8"Argument ou appel de procédure incorrect"}},
        {6, {"Overflow", u8"Dépassement de capacité"}},
        {7, {"Out of memory", u8"Mémoire insuffisante"}},
        {9, {"Subscript out of range", u8"L'indice n'appartient pas à la sélection"}},
        {10, {"This array is fixed or temporarily locked", u8"Ce tableau est fixe ou temporairement verrouillé"}},
        {11, {"Division by zero", u8"Division par zéro"}},
        {13, {"Type mismatch", u8"Incompatibilité de type"}},
        {14, {"Out of string space", u8"Espace de chaîne insuffisant"}},
        {16, {"Expression too complex", u8"Expression trop complexe"}},
        {17, {"Can't perform requested operation", u8"Impossible d'exécuter l'opération requise"}},
        {18, {"User interrupt occurred", u8"Interruption par l'utilisateur"}},
        {20, {"Resume without error", u8"Resume sans erreur"}},
        {28, {"Out of stack space", u8"Espace pile insuffisant"}},
        {35, {"Sub or Function not defined", u8"Sub ou Function non définie"}},
        {47, {"Too many DLL application clients", u8"Trop de clients d'application pour la DLL"}},
        {48, {"Error in loading DLL", u8"Erreur de chargement de la DLL"}},
        {49, {"Bad DLL calling convention", u8"Convention d'appel de DLL incorrecte"}},
        {51, {"Internal error", u8"Erreur interne"}},
        {52, {"Bad file name or number", u8"Nom ou numéro de fichier incorrect"}},
        {53, {"File not found", u8"Fichier introuvable"}},
        {54, {"Bad file mode", u8"Mode d'accès au fichier incorrect"}},
        {55, {"File already open", u8"Fichier déjà ouvert"}},
        {57, {"Device I/O error", u8"Erreur d'entrée/sortie de périphérique"}},
        {58, {"File already exists", u8"Ce fichier existe déjà"}},
        {59, {"Bad record length", u8"Longueur d'enregistrement incorrecte"}},
        {61, {"Disk full", u8"Disque plein"}},
        {62, {"Input past end of file", u8"L'entrée dépasse la fin de fichier"}},
        {63, {"Bad record number", u8"Numéro d'enregistrement incorrect"}},
        {67, {"Too many files", u8"Trop de fichiers"}},
        {68, {"Device unavailable", u8"Périphérique non disponible"}},
        {70, {"Permission denied", u8"Permission refusée"}},
        {71, {"Disk not ready", u8"Disque non prêt"}},
        {74, {"Can't rename with different drive", u8"Impossible de renommer avec un lecteur différent"}},
        {75, {"Path/File access error", u8"Erreur d'accès au chemin/fichier"}},
        {76, {"Path not found", u8"Chemin d'accès introuvable"}},
        {91, {"Object variable or With block variable not set", u8"Variable objet ou variable de bloc With non définie"}},
        {92, {"For loop not initialized", u8"Boucle For non initialisée"}},
        {93, {"Invalid pattern string", u8"Chaîne modèle incorrecte"}},
        {94, {"Invalid use of Null", u8"Utilisation incorrecte de Null"}},
        {340, {"Control array element does not exist", u8"L'élément de groupe de contrôles n'existe pas"}},
        {360, {"Object already loaded", u8"Objet déjà chargé"}},
        {362, {"Can't unload controls created at design time", u8"Impossible de décharger des contrôles créés au moment de la création"}},
        {364, {"Object was unloaded", u8"L'objet a été déchargé"}},
        {380, {"Invalid property value", u8"Valeur de propriété incorrecte"}},
        {381, {"Invalid property array index", u8"Index de tableau de propriétés incorrect"}},
        {382, {"Set not supported at runtime", u8"Définition non gérée au moment de l'exécution"}},
        {383, {"Set not supported (read-only property)", u8"Définition non gérée (propriété en lecture seule)"}},
        {396, {"Property cannot be set within a page", u8"La propriété ne peut pas être définie dans une page"}},
        {400, {"Form already displayed; can't show modally", u8"Feuille déjà affichée ; affichage modal impossible"}},
        {401, {"Can't show non-modal form when modal form is displayed", u8"Impossible d'afficher une feuille non modale lorsqu'une feuille modale est affichée"}},
        {422, {"Property not found", u8"Propriété introuvable"}},
        {423, {"Property or method not found", u8"Propriété ou méthode introuvable"}},
        {424, {"Object required", u8"Objet requis"}},
        {429, {"ActiveX component can't create object", u8"Un composant ActiveX ne peut pas créer d'objet"}},
        {438, {"Object doesn't support this property or method", u8"Propriété ou méthode non gérée par cet objet"}},
        {440, {"Automation error", u8"Erreur Automation"}},
        {445, {"Object doesn't support this action", u8"Action non gérée par cet objet"}},
        {447, {"Object doesn't support current locale setting", u8"Cet objet ne gère pas les paramètres régionaux actuels"}},
        {448, {"Named argument not found", u8"Argument nommé introuvable"}},
        {449, {"Argument not optional", u8"Argument non facultatif"}},
        {450, {"Wrong number of arguments or invalid property assignment", u8"Nombre d'arguments incorrect ou affectation de propriété incorrecte"}},
        {451, {"Property let procedure not defined and property get procedure did not return an object", u8"Procédure Property Let non définie et procédure Property Get n'ayant pas renvoyé d'objet"}},
        {457, {"This key is already associated with an element of this collection", u8"Cette clé est déjà associée à un élément de cette collection"}},
        {458, {"Variable uses an Automation type that is not supported", u8"Une variable utilise un type Automation non géré"}},
        {481, {"Invalid picture", u8"Image incorrecte"}},
        {482, {"Printer error", u8"Erreur d'imprimante"}},
        {484, {"Printer driver does not support specified property", u8"Le pilote d'imprimante ne gère pas la propriété spécifiée"}},
        {32755, {"Cancel was selected.", u8"Annuler a été sélectionné."}},
    };
    return table;
}

} // namespace

// Replaces whatever function was set before. It is kept for the rest of the run, so anything it
// captures by reference must live as long, or be released by setting another function first.
void setFrenchErrors(std::function<bool()> asked)
{
    frenchasked() = std::move(asked);
}

QString errorDescription(int number)
{
    const auto &table = descriptions();
    const auto it = table.find(number);
    // Both choices are constant objects of the same type, so text refers to the entry itself and
    // nothing is copied. The end iterator must not be dereferenced, hence the test before
    // it->second.
    const Description &text = it == table.end() ? Unknown : it->second;
    // The language is asked at each call and not stored: number 6 gives "Overflow" now and
    // "Dépassement de capacité" after a switch to French.
    return frenchnow() ? QString::fromUtf8(text.french) : QString::fromLatin1(text.english);
}

// A null description, the default, means "look it up"; an empty text that is not null is kept as
// given. Members are initialised in the order the class declares them, so description_ must stay
// declared before what_, which is made from it. what_ keeps a UTF-8 copy because what() returns a
// bare pointer, which has to stay valid as long as the exception does.
vberror::vberror(int number, QString description)
    : number_(number),
      description_(description.isNull() ? errorDescription(number) : std::move(description)),
      what_(description_.toStdString())
{
}

// Never returns, so a caller needs no return statement after it and may use it as a guard in front
// of code that relies on the checked value.
void raise(int number)
{
    throw vberror(number);
}

// For callers with a more exact text than the table's, such as the SOAP client. A null description
// still falls back to the table through the constructor.
void raise(int number, const QString &description)
{
    throw vberror(number, description);
}

} // namespace runtime

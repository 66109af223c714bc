/*
 * Text, rounding and date helpers that work on their arguments alone, followed by the switch of a
 * form's controls between viewing and editing. The switch walks the widget tree down from the
 * form; a control's type and its "tag" and "dataAware" properties decide whether it is enabled,
 * coloured or emptied. The accent table is built on first use and only read afterwards.
 */
#include "core/helpers.h"

#include "core/data/decimal.h"
#include "core/data/error.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zumar {

QString removeQuebrasLinha(const QString& texto)
{
    QString s = texto;
    s.remove(u'\n');
    s.remove(u'\r');
    return s;
}

// Cuts as well as pads: "12" to size 4 gives "1200", while "12345" to size 3 gives "123".
QString preencheZerosDireita(const QString& texto, int tamanho)
{
    return texto.left(tamanho).leftJustified(tamanho, u'0');
}

namespace {

// Source and target, position by position; the first occurrence of a source character counts.
// The first 256 characters are looked up by position, the others in a table.
struct TabelaAcentos {
    std::array<char16_t, 256> latin1{};
    QHash<QChar, QChar> outras;

    char16_t operator()(char16_t c) const { return c < 256 ? latin1[c] : outras.value(QChar(c), QChar(c)).unicode(); }
};

const TabelaAcentos& tabelaAcentos()
{
    static const TabelaAcentos tabela = [] {
        const QString origem = QString::fromUtf8("*?!@\u2021&âêîôûãõáéíóúàèìòùçÀÂÊÔÛÃÕÁÉÍÓÚÀÈÌÒÙÇÜº°ªäëïöüÄËÏÖÜ#´`¨^~\"><§¢¬£³²¹'\f,");
        // Read by the same index as `origem`, so a character added there needs its replacement at
        // the same position here. For example, index 5 turns "&" into "E".
        const QString destino = QStringLiteral("    cEaeiouaoaeiouaeioucAAEOUAOAEIOUAEIOUCUooaaeiouAEIOU                    ");
        TabelaAcentos t;
        // Each position starts as its own character, so whatever `origem` does not list passes
        // unchanged.
        for (int c = 0; c < 256; ++c)
            t.latin1[c] = static_cast<char16_t>(c);
        QHash<QChar, QChar> vistas;
        for (qsizetype i = 0; i < origem.size(); ++i)
            if (!vistas.contains(origem[i]))
                vistas.insert(origem[i], destino[i]);
        for (auto it = vistas.cbegin(); it != vistas.cend(); ++it) {
            if (it.key().unicode() < 256)
                t.latin1[it.key().unicode()] = it.value().unicode();
            else
                t.outras.insert(it.key(), it.value());
        }
        return t;
    }();
    return tabela;
}

int paraInteiro(const QString& texto)
{
    // Spaces around the number are accepted, but an empty text or one with other characters
    // throws.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return n;
}

} // namespace

// A text with nothing to replace is handed back as it is, without a copy.
QString removeAcentosAnsi(const QString& texto)
{
    const TabelaAcentos& tabela = tabelaAcentos();
    qsizetype i = 0;
    while (i < texto.size() && tabela(texto[i].unicode()) == texto[i].unicode())
        ++i;
    if (i == texto.size())
        return texto;
    QString s = texto;
    // data() detaches `s` from `texto`, so the writes below do not reach the caller's text.
    // Characters before `i` are already known to stay as they are.
    QChar* c = s.data();
    for (; i < s.size(); ++i)
        c[i] = QChar(tabela(c[i].unicode()));
    return s;
}

QString somenteNumeros(const QString& texto)
{
    // Only ASCII digits count; QChar::isDigit would also let digits of other scripts through.
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (texto.isEmpty())
        return {};
    if (std::all_of(texto.cbegin(), texto.cend(), digito))
        return texto;
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (digito(c))
            s += c;
    // A text without digits gives a null string, the same answer as an empty text.
    return s.isEmpty() ? QString() : s;
}

double arredonda(double valor, int decimais)
{
    // 18 significant digits of the stored value, then decimal rounding of that text.
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e17)
        return valor;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, 18);
    // Below 1e17 the sign, 17 integer digits and the point take at most 19 characters, so the cut
    // at 20 falls among the decimals. 1.005 is stored slightly low and becomes
    // "1.004999999999999893", which rounds to 1.00 at two decimals; 0.125 is exact and rounds to
    // 0.13.
    const auto exato = Decimal::parse(QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0).left(20));
    if (!exato)
        return valor;
    return exato->rounded(decimais, Decimal::Rounding::HalfAwayFromZero).toDouble();
}

bool anoBissexto(int ano)
{
    // 2024 and 2000 are leap years, 1900 is not.
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

QString ultimoDiaMes(const QString& mes, const QString& ano)
{
    // "2", "02" and " 2 " all become "02", the form the lists below are searched for.
    const QString m = QString::number(paraInteiro(mes)).rightJustified(2, u'0');
    static const QStringList trintaEUm = {"01", "03", "05", "07", "08", "10", "12"};
    static const QStringList trinta = {"04", "06", "09", "11"};
    if (trintaEUm.contains(m))
        return QStringLiteral("31");
    if (trinta.contains(m))
        return QStringLiteral("30");
    // The year is converted only for February, so an invalid year throws here and goes unnoticed
    // in other months. A month outside 1 to 12 ends in the empty answer below.
    if (m == QLatin1String("02"))
        return anoBissexto(paraInteiro(ano)) ? QStringLiteral("29") : QStringLiteral("28");
    return {};
}

QString versaoExe()
{
    return QStringLiteral("%1.%2.%3.%4").arg(ZUMAR_VERSION_MAJOR).arg(ZUMAR_VERSION_MINOR).arg(ZUMAR_VERSION_PATCH).arg(ZUMAR_VERSION_TWEAK);
}

// ---- view and edit mode

namespace {

const QColor kCinza(232, 232, 232);
const QColor kPalido(239, 239, 230);

enum class Cor { Cinza, Palido, Janela, Botao };

int tagDe(const QWidget* w) { return w->property("tag").toInt(); }
bool ligadoADados(const QWidget* w) { return w->property("dataAware").toBool(); }

void pinta(QWidget* w, Cor cor)
{
    QPalette p = w->palette();
    // The normal colours come from the application's palette, because the widget's own may still
    // hold the grey of an earlier switch.
    const QPalette sistema = QApplication::palette(w);
    switch (cor) {
    case Cor::Cinza: p.setColor(QPalette::Base, kCinza); break;
    case Cor::Palido: p.setColor(QPalette::Base, kPalido); break;
    case Cor::Janela: p.setColor(QPalette::Base, sistema.color(QPalette::Base)); break;
    case Cor::Botao: p.setColor(QPalette::Base, sistema.color(QPalette::Button)); break;
    }
    w->setPalette(p);
}

void limpa(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->clear();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->clear();
}

bool ehBotaoDeConfirmacao(const QWidget* w)
{
    const QString nome = w->objectName().toUpper();
    return nome == QLatin1String("BTNOK") || nome == QLatin1String("BTNCANCEL");
}

// False when `w` is none of the switched controls.
bool aplica(QWidget* w, bool edicao)
{
    const int tag = tagDe(w);
    // Clearing happens in both directions, on entering edit mode too, so values for these fields
    // must be filled in after the switch.
    auto campo = [&](bool apagar) {
        w->setEnabled(edicao);
        pinta(w, edicao ? Cor::Janela : Cor::Cinza);
        if (apagar)
            limpa(w);
    };
    if (qobject_cast<QLineEdit*>(w)) {
        campo(!ligadoADados(w));
    } else if (qobject_cast<QDateTimeEdit*>(w)) {
        campo(false);
    } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
        // Tag 99 leaves the text box untouched in both modes. The others are emptied even when
        // data-bound, unlike the line edits above.
        if (tag != 99)
            campo(true);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // True although nothing changed: the combo box counts as handled, so the walk does not go
        // into its inner widgets.
        if (ligadoADados(w) && tag == 99)
            return true;
        campo(false);
        if (!edicao)
            combo->setCurrentIndex(-1);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QToolButton*>(w)) {
        w->setEnabled(edicao);
    } else if (qobject_cast<QAbstractItemView*>(w)) {
        // Lists are usable while viewing, and those with tag 2 while editing. Tag 55 changes only
        // the colour: during editing such a list is disabled like the others, yet pale.
        const bool ativo = tag == 2 ? edicao : !edicao;
        w->setEnabled(ativo);
        const bool palido = (tag == 2 || tag == 55) ? edicao : !edicao;
        pinta(w, palido ? Cor::Palido : Cor::Botao);
    } else if (qobject_cast<QPushButton*>(w)) {
        // confirm and cancel are on only while editing; the other buttons the other way round
        const bool invertido = tag == 2;
        // Tag 2 swaps the rule for either kind: while editing, a plain BTNOK is on and one with
        // tag 2 is off, whereas another button is on only with tag 2.
        w->setEnabled(ehBotaoDeConfirmacao(w) ? edicao != invertido : edicao == invertido);
    } else {
        return false;
    }
    return true;
}

// Only the controls placed on the form: the parts inside a control (a combo box's list, a
// grid's headers and viewport, a date edit's button) follow their control, and windows such
// as popups are left alone. A widget that is no control is a container: its children are
// the form's too.
void aplicaATodos(QWidget* pai, bool edicao)
{
    if (!pai)
        return;
    // Direct children only, so that the recursion can stop at each control; a full search would
    // also return the inner parts of controls.
    const auto filhos = pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A spin box that is not a date edit is left as it is, and its inner line edit is not reached,
    // which would otherwise be emptied.
    for (QWidget* w : filhos)
        if (!w->isWindow() && !aplica(w, edicao) && !qobject_cast<QAbstractSpinBox*>(w))
            aplicaATodos(w, edicao);
}

} // namespace

void desabilitaCampos(QWidget* form)
{
    aplicaATodos(form, false);
}

void habilitaCampos(QWidget* form)
{
    aplicaATodos(form, true);
}

} // namespace zumar

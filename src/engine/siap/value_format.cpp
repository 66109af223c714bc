#include "engine/siap/value_format.h"

#include "core/data/data_set.h"
#include "core/data/decimal.h"
#include "core/data/error.h"
#include "core/data/format_settings.h"
#include "core/data/win1252.h"
#include "core/helpers.h"

#include <QDate>
#include <algorithm>
#include <limits>

namespace zumar::siap {

namespace {

constexpr int kPrimeiroAnoVR = 2025;

// A number in the system's notation: only its decimal separator, no thousands separator.
Decimal lerNumero(const QString& valor)
{
    const QChar separador = FormatSettings::current().decimalSeparator;
    QString texto = valor;
    std::optional<Decimal> numero;
    if (!texto.contains(separador == u',' ? u'.' : u','))
        numero = Decimal::parse(texto.replace(separador, u'.'));
    if (!numero)
        throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(valor));
    return *numero;
}

// The fixed-point amount of four decimals the "V" notation starts from, written with two
// decimals (one for size 1); its range is that of a signed 64-bit count of ten-thousandths.
// `valor` gives the text an error names, asked for only then.
template <typename Texto>
QString valorComDecimais(const Decimal& numero, int tamanho, Texto&& valor)
{
    Decimal moeda;
    if (numero.scale >= 4) {
        moeda = numero.rounded(4, Decimal::Rounding::HalfEven);
    } else {
        __int128 unidades = numero.units;
        for (int i = numero.scale; i < 4; ++i)
            unidades *= 10;
        if (unidades > std::numeric_limits<std::int64_t>::max() || unidades < std::numeric_limits<std::int64_t>::min())
            throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(valor()));
        moeda = {static_cast<std::int64_t>(unidades), 4};
    }
    return moeda.rounded(tamanho == 1 ? 1 : 2, Decimal::Rounding::HalfEven).toString(u'.');
}

// Day, month and year of a text of one or two digits, one or two digits and four digits,
// apart by '/': the dates the data sets render. Anything else answers an invalid date.
QDate dataDiaMesAno(QStringView texto)
{
    const auto numero = [&texto](qsizetype& p, qsizetype minimo, qsizetype maximo) {
        int n = 0;
        const qsizetype inicio = p;
        while (p < texto.size() && p - inicio < maximo && texto[p] >= u'0' && texto[p] <= u'9')
            n = n * 10 + (texto[p++].unicode() - u'0');
        return p - inicio >= minimo ? n : -1;
    };
    qsizetype p = 0;
    const int dia = numero(p, 1, 2);
    if (dia < 0 || p >= texto.size() || texto[p++] != u'/')
        return {};
    const int mes = numero(p, 1, 2);
    if (mes < 0 || p >= texto.size() || texto[p++] != u'/')
        return {};
    const int ano = numero(p, 4, 4);
    if (ano < 0 || p != texto.size())
        return {};
    return QDate(ano, mes, dia);
}

QString formataDataDoTexto(const QString& valor)
{
    // The order of the short date format with any separator: the dates the program builds
    // carry dots, so a system whose separator is "." or "-" must read them as well.
    const QChar separador = FormatSettings::current().dateSeparator;
    QString texto = valor;
    texto.replace(u'.', u'/').replace(separador, u'/');
    // One- or two-digit day and month, as the short date format's reader accepts them.
    QString formato = FormatSettings::current().shortDateFormat;
    formato.replace(separador, u'/');
    formato.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
    // Qt's reader of a format costs more than the rest of a row; the usual one is read here.
    const QString aparado = texto.trimmed();
    QDate data = formato == u"d/M/yyyy" ? dataDiaMesAno(aparado) : QDate();
    if (!data.isValid())
        data = QDate::fromString(aparado, formato);
    if (!data.isValid())
        throw Error(QStringLiteral("'%1' não é uma data válida").arg(valor));
    return formataData(data);
}

QString formataValorDoTexto(const QString& valor, int tamanho)
{
    return valorComDecimais(lerNumero(valor), tamanho, [&] { return valor; });
}

QString formataTexto(const QString& valor, int tamanho)
{
    QString ansi = fromWin1252(toWin1252(valor.left(tamanho)));
    // The bytes the code page leaves undefined come back as themselves: characters it lacks too.
    for (QChar& c : ansi)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = u'?';
    return removeQuebrasLinha(removeAcentosAnsi(ansi));
}

QString formataInteiro(const QString& valor, int tamanho)
{
    const QString digitos = somenteNumeros(valor);
    if (digitos.isEmpty())
        return QStringLiteral("0");
    return removeZerosEsquerda(digitos).rightJustified(tamanho, u'0');
}

} // namespace

QString formataCampo(const QString& tipo, int tamanho, const QString& valor, int anoLeiaute)
{
    const QString letra = tipo.toUpper();
    if (letra == u"D")
        return valor.isEmpty() ? QString() : formataDataDoTexto(valor);
    if (letra == u"V")
        return valor.isEmpty() ? QStringLiteral("0.00") : formataValorDoTexto(valor, tamanho);
    if (letra == u"VR" && anoLeiaute >= kPrimeiroAnoVR)
        return valor.isEmpty() ? QStringLiteral("0")
                               : lerNumero(valor).rounded(0, Decimal::Rounding::HalfAwayFromZero).toString();
    QString resultado;
    if (letra == u"S")
        resultado = valor.isEmpty() ? QString() : formataTexto(valor, tamanho);
    else if (letra == u"I")
        resultado = valor.isEmpty() ? QStringLiteral("0") : formataInteiro(valor, tamanho);
    return resultado.left(tamanho);
}

// Written by hand: Qt's ISO text goes through a printf per date, a large share of a row's cost.
// Years Qt's ISO text cannot hold (and invalid dates) still go to Qt, which leaves them empty.
QString formataData(const QDate& data)
{
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    if (!data.isValid() || ano < 0 || ano > 9999)
        return data.toString(Qt::ISODate);
    const char16_t texto[] = {char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10),
                              char16_t(u'0' + ano / 10 % 10), char16_t(u'0' + ano % 10), u'-',
                              char16_t(u'0' + mes / 10), char16_t(u'0' + mes % 10), u'-',
                              char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10)};
    return QString(reinterpret_cast<const QChar*>(texto), std::size(texto));
}

// The text an error names is the data sets' rendering of the number, as formataCampo sees it.
QString formataValor(const Decimal& numero, int tamanho)
{
    return valorComDecimais(numero, tamanho,
                            [&] { return numero.toDisplayString(FormatSettings::current().decimalSeparator); });
}

bool temQuebraDeLinha(const QString& valor)
{
    return valor.contains(u'\r') || valor.contains(u'\n');
}

QString semQuebrasDeLinha(const QString& valor)
{
    return QString(valor).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}

QString removeZerosEsquerda(const QString& digitos)
{
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        const QChar c = digitos[i];
        if (c == u'-' || (c >= u'1' && c <= u'9'))
            return digitos.mid(i, 20);
    }
    return {};
}

QString removeAcentos(const QString& texto)
{
    static const QString acentuadas = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString simples = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= u' ')
        --fim;
    QString resultado = texto.mid(inicio, fim - inicio);
    // Every accented letter lies above U+00BF: the plain ones are not looked up, and a text
    // without accents is not copied.
    const auto acentuada = [](QChar c) { return c.unicode() >= 0xC0 && acentuadas.contains(c); };
    const auto primeira = std::find_if(resultado.cbegin(), resultado.cend(), acentuada);
    if (primeira == resultado.cend())
        return resultado;
    const qsizetype desde = primeira - resultado.cbegin();
    QChar* c = resultado.data();
    for (qsizetype p = desde; p < resultado.size(); ++p) {
        const qsizetype i = c[p].unicode() >= 0xC0 ? acentuadas.indexOf(c[p]) : -1;
        if (i >= 0)
            c[p] = simples[i];
    }
    return resultado;
}

QString codigoUnidadeCorte(data::DataSet& cdsUA, const QString& entidade)
{
    if (!cdsUA.locate({QStringLiteral("EMPRESA")}, {entidade}))
        return QStringLiteral("0000");
    return preencheZerosDireita(cdsUA.text(QStringLiteral("CODAUDESP")), 4);
}

} // namespace zumar::siap

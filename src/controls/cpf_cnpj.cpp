/*
 * Validates CPF and CNPJ numbers by recomputing their two check digits and comparing them with
 * those typed. Both validators strip the punctuation first, then check length and characters,
 * because the digit helpers index and weight the text without checks of their own. In both schemes
 * the second digit is computed over a text that already includes the first.
 */
#include "controls/cpf_cnpj.h"

#include "core/text_trim.h"

#include <QRegularExpression>
#include <stdexcept>

namespace zumar::controls {

namespace {

// Nine digits weighted 1 to 9.
int cpfDigit(const QString& nine)
{
    // For 111444777 the sum is 234, and 234 % 11 = 3 gives the digit 3. The final % 10 turns a
    // remainder of 10 into 0.
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (i + 1) * nine.at(i).digitValue();
    return sum % 11 % 10;
}

QString cleanCnpj(const QString& text)
{
    static const QRegularExpression kPunctuation(QStringLiteral("[./-]"));
    return trimControls(text).remove(kPunctuation);
}

bool isAllZeros(const QString& text)
{
    static const QRegularExpression kZeros(QStringLiteral("^[0]+$"));
    return kZeros.match(text).hasMatch();
}

bool isValidBase(const QString& text)
{
    static const QRegularExpression kBase(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z\\d]{12}")));
    return kBase.match(text).hasMatch() && !isAllZeros(text);
}

bool isValidForm(const QString& text)
{
    static const QRegularExpression kForm(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z\\d]{12}[\\d]{2}")));
    return kForm.match(text).hasMatch() && !isAllZeros(text);
}

// Weighted from the right end; a letter counts as its code minus 48 ("A" is 17).
int cnpjDigit(const QString& text)
{
    static const int kWeights[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // Aligns the weights to the right: a base of 12 characters starts at weight 5, and the same
    // base plus its first digit starts at 6. The text must not exceed 13 characters, or the index
    // would go negative.
    const qsizetype offset = std::size(kWeights) - text.size();
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        sum += kWeights[offset + i] * (text.at(i).unicode() - 48);
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0.
    return r < 2 ? 0 : 11 - r;
}

QString cnpjCheckDigits(const QString& base)
{
    // For 12ABC34501DE the first sum is 459, remainder 8, digit 3; with that 3 appended the sum is
    // 424, remainder 6, digit 5. The result is "35".
    const int dv1 = cnpjDigit(base);
    const int dv2 = cnpjDigit(base + QString::number(dv1));
    return QString::number(dv1) + QString::number(dv2);
}

} // namespace

TEvCheckCPF::TEvCheckCPF(QObject* parent)
    : EditValidator(parent)
{
}

bool TEvCheckCPF::IsValid(const QString& cpf) const
{
    static const QRegularExpression kAllowed(QRegularExpression::anchoredPattern(QStringLiteral("[ ./\\-0-9_]*")));
    if (!kAllowed.match(cpf).hasMatch())
        return false;
    QString digits = cpf;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.isEmpty())
        return true;   // an empty or blank entry passes
    // Eleven equal digits would pass the arithmetic: the weights add up to 45, and 45 % 11 = 1, so
    // each check digit comes out equal to the repeated digit.
    if (digits.size() != 11 || digits.count(digits.at(0)) == 11)
        return false;
    const int dv1 = cpfDigit(digits.left(9));
    // Drops the first digit and appends dv1, so nine digits are weighted again: 11444777 and 3
    // give 225, remainder 5, which makes 111.444.777-35 valid.
    const int dv2 = cpfDigit(digits.mid(1, 8) + QString::number(dv1));
    return digits.at(9).digitValue() == dv1 && digits.at(10).digitValue() == dv2;
}

TEvCheckCNPJ::TEvCheckCNPJ(QObject* parent)
    : EditValidator(parent)
{
}

bool TEvCheckCNPJ::IsValid(const QString& cnpj) const
{
    // Unlike a CPF, an empty entry fails here, since the form requires 14 characters. Lower-case
    // letters fail too.
    const QString t = cleanCnpj(cnpj);
    // An all-zero base has no check digits: invalid, whatever digits follow it.
    if (!isValidForm(t) || !isValidBase(t.left(12)))
        return false;
    return cnpjCheckDigits(t.left(12)) == t.mid(12, 2);
}

QString TEvCheckCNPJ::CalculaDV(const QString& base) const
{
    // The base may carry punctuation but must come to 12 characters without it; a complete
    // 14-character number throws.
    const QString t = cleanCnpj(base);
    if (base.isEmpty() || !isValidBase(t))
        throw std::invalid_argument(QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(base).toStdString());
    return cnpjCheckDigits(t);
}

} // namespace zumar::controls

#pragma once

#include <QString>
#include <QStringView>

namespace zumar::engine {

// The court's number ("1" to "102") of the legal provision that allows a direct contracting or
// a contract without tender, from the provision's text as the process stores it. Only the ends
// are trimmed (every character up to the space); case, accents and punctuation count. A text
// that is none of the table's gives the empty text.
QString codigoFundamentoLegal(const QString& artigoInciso);

// The text without the characters up to the space (control characters included) at both ends.
QStringView semPontas(QStringView texto);

} // namespace zumar::engine

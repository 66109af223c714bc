#include "pcasp/catec.h"

#include <QStringList>

namespace zumar::pcasp {

namespace {

bool branco(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

// Splits at the point the way the original's delimited lists do: blanks also separate and
// collapse, blanks around a point vanish, a point at the end adds an empty part.
QStringList partesDelimitadas(const QString& v)
{
    QStringList partes;
    qsizetype i = 0;
    const qsizetype n = v.size();
    while (i < n && branco(v[i]))
        ++i;
    while (i < n) {
        const qsizetype inicio = i;
        while (i < n && v[i] > u' ' && v[i] != u'.')
            ++i;
        partes << v.mid(inicio, i - inicio);
        while (i < n && branco(v[i]))
            ++i;
        if (i < n && v[i] == u'.') {
            if (i + 1 == n)
                partes << QString();
            do
                ++i;
            while (i < n && branco(v[i]));
        }
    }
    return partes;
}

} // namespace

TCatec::TCatec(const QString& Value)
{
    const QStringList partes = partesDelimitadas(Value);
    QString* campos[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i < 5)
            *campos[i] = partes[i];
        else
            Subdesdobro += partes[i];
    }
}

QString TCatec::ToString() const
{
    QString texto = Categoria + u'.' + Grupo + u'.' + Modalidade + u'.' + Elemento;
    if (!Desdobro.isEmpty())
        texto += u'.' + Desdobro;
    if (!Subdesdobro.isEmpty())
        texto += u'.' + Subdesdobro;
    return texto;
}

QString TCatec::ToString(TPCASPUF Uf, const QString& /*_Exerc*/) const
{
    return Categoria + Grupo + Modalidade + Elemento + Desdobro
        + (Subdesdobro.isEmpty() ? subdesdobroPadrao(Uf) : Subdesdobro);
}

} // namespace zumar::pcasp

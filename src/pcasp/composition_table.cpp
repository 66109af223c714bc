/*
 * Answers requests for a builder, type, kind and year from a text table of rules, giving a literal
 * text, a list of key columns or a comma-joined text of columns and expressions. The constructor
 * reads the table line by line, carrying the current builder along, then confere puts the rules
 * through the path a real request takes. On that path ano decides whether the year is read, regra
 * picks one rule, and itens and item expand references and names. A table that breaks a rule thus
 * stops construction with a line number.
 */
#include "pcasp/composition_table.h"

#include "core/data/error.h"
#include "pcasp/year_text.h"

#include <climits>

namespace zumar::pcasp {

extern const char* const kTextoComposicoes;

namespace {

// Unless a literal rule answers, these kinds get the rule's names as a list, without going through
// item; the kinds of the next list get one joined text.
const QStringList kEspeciesChave{u"A"_qs, u"A2"_qs, u"AP"_qs};
const QStringList kEspeciesTexto{u"S"_qs, u"G"_qs, u"L"_qs, u"TCES"_qs, u"TCEG"_qs};
const QStringList kEspeciesGrupo{u"G"_qs, u"TCEG"_qs};
// A new condition needs a test in regra, where an unknown key is passed over, and a branch in
// pedidos, whose last one takes any other key as estado.
const QStringList kCondicoes{u"niveis"_qs, u"receita"_qs, u"estado"_qs};

// Copies ("=S") and keys may lead from one rule to another; a loop in the table stops here.
constexpr int kProfundidadeMaxima = 4;

Error erroLinha(int linha, const QString& problema)
{
    return Error(u"Tabela de composições, linha "_qs + QString::number(linha) + u": "_qs + problema);
}

// Blank-separated tokens; a double-quoted piece is one token, quotes kept.
QStringList tokens(const QString& linha, int numero)
{
    // A quoted piece ends at its closing quote even with no blank after it: "a b"c gives "a b" and
    // c. As the quotes are kept, a quoted colon is not taken for the separator leRegra looks for.
    QStringList lista;
    qsizetype i = 0;
    while (i < linha.size()) {
        if (linha[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype fim = i;
        if (linha[i] == u'"') {
            fim = linha.indexOf(u'"', i + 1);
            if (fim < 0)
                throw erroLinha(numero, u"aspas sem fechamento"_qs);
            ++fim;
        } else {
            while (fim < linha.size() && !linha[fim].isSpace())
                ++fim;
        }
        lista << linha.mid(i, fim - i);
        i = fim;
    }
    return lista;
}

bool entreAspas(const QString& token)
{
    // The size test keeps a lone quote from passing as both its own start and end.
    return token.size() >= 2 && token.startsWith(u'"') && token.endsWith(u'"');
}

QString semAspas(const QString& token)
{
    // Cuts one character at each end unseen, so callers check entreAspas first.
    return token.mid(1, token.size() - 2);
}

int inteiro(const QString& texto, int linha)
{
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok)
        throw erroLinha(linha, u"número inválido '"_qs + texto + u'\'');
    return valor;
}

// The year as exact text: only a year written as such ("2019", not " 2019" nor "02019") names
// its form; anything else reads as no year at all (0).
int anoTextoExato(const QString& exercicio)
{
    bool ok = false;
    const int ano = exercicio.toInt(&ok);
    // The resulting 0 still falls in a band open below, such as -2018, but in none with a positive
    // lower limit.
    return ok && ano > 0 && QString::number(ano) == exercicio ? ano : 0;
}

} // namespace

TabelaComposicoes::TabelaComposicoes(const QString& texto)
{
    QString atual;
    const QStringList linhas = texto.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        // Numbers start at 1 and count blank and comment lines, so messages match the table. A
        // line that gets here has at least one token, which leLinha needs for t[0].
        leLinha(tokens(linha, static_cast<int>(i + 1)), static_cast<int>(i + 1), atual);
    }
    confere();
}

const TabelaComposicoes& TabelaComposicoes::padrao()
{
    // Built on the first call and kept. If construction throws, the exception reaches the caller
    // and the next call tries again.
    static const TabelaComposicoes tabela(QString::fromUtf8(kTextoComposicoes));
    return tabela;
}

void TabelaComposicoes::leLinha(const QStringList& t, int linha, QString& atual)
{
    if (t[0] == u"builder") {
        static const QMap<QString, LeituraAno> leituras{
            {u"ano=sempre"_qs, LeituraAno::Sempre}, {u"ano=tipo"_qs, LeituraAno::PorTipo},
            {u"ano=especie"_qs, LeituraAno::PorEspecie}, {u"ano=nunca"_qs, LeituraAno::Nunca},
            {u"ano=texto"_qs, LeituraAno::Texto}};
        if (t.size() != 3 || !leituras.contains(t[2]))
            throw erroLinha(linha, u"builder pede nome e leitura do ano"_qs);
        atual = t[1];
        if (m_construtores.contains(atual))
            throw erroLinha(linha, u"builder repetido "_qs + atual);
        m_construtores[atual].leitura = leituras[t[2]];
    } else if (t[0] == u"text") {
        if (t.size() < 4 || t[2] != u"=" || m_textos.contains(t[1]))
            throw erroLinha(linha, u"texto mal definido"_qs);
        // leLiteral runs before the insert, so a text can use only texts defined above it and not
        // itself.
        m_textos.insert(t[1], leLiteral(t.mid(3), linha));
    } else if (t[0] == u"expr") {
        if (t.size() < 3 || t.size() > 4 || !entreAspas(t[2]) || (t.size() == 4 && !entreAspas(t[3])) || m_expressoes.contains(t[1]))
            throw erroLinha(linha, u"expressão mal definida"_qs);
        // Without a second form grupo stays empty, and item refuses the expression for grouping
        // kinds. Names are looked up when answering, so an expression may stand below the rules
        // that use it.
        m_expressoes.insert(t[1], {semAspas(t[2]), t.size() == 4 ? semAspas(t[3]) : QString()});
    } else {
        if (atual.isEmpty())
            throw erroLinha(linha, u"regra fora de um builder"_qs);
        leRegra(t, linha, m_construtores[atual]);
    }
}

// types kind band [condition=value ...] : value ...
void TabelaComposicoes::leRegra(const QStringList& t, int linha, Construtor& construtor)
{
    // In 1-3,7 S 2019-2021|2024- receita=MS : X Y the separator is token 4: types 1, 2, 3 and 7,
    // two bands, one condition, two items. A line with no separator gives -1 and fails the same
    // test.
    const qsizetype separador = t.indexOf(u":"_qs);
    if (separador < 3)
        throw erroLinha(linha, u"regra sem tipos, espécie, faixa e ':'"_qs);
    Regra r;
    r.linha = linha;
    if (t[0] == u"*") {
        r.todosTipos = true;
    } else {
        for (const QString& parte : t[0].split(u',')) {
            // A minus is always a range mark: -1 splits into an empty first limit, which inteiro
            // refuses, so no rule can name the -1 that pedidos asks with.
            const QStringList limites = parte.split(u'-');
            const int de = inteiro(limites.first(), linha);
            const int ate = limites.size() == 2 ? inteiro(limites.last(), linha) : de;
            for (int tipo = de; tipo <= ate; ++tipo)
                r.tipos << tipo;
        }
    }
    r.especie = t[1];
    if (r.especie != u"*" && !kEspeciesChave.contains(r.especie) && !kEspeciesTexto.contains(r.especie))
        throw erroLinha(linha, u"espécie desconhecida "_qs + r.especie);
    // With * the list of bands stays empty, which regra and confere read as every year.
    if (t[2] != u"*") {
        for (const QString& faixa : t[2].split(u'|')) {
            const qsizetype traco = faixa.indexOf(u'-');
            if (traco < 0) {
                const int ano = inteiro(faixa, linha);
                r.faixas.append({ano, ano});
            } else {
                // A missing limit becomes the extreme of int: -2018 covers the years up to 2018,
                // 2024- those from 2024 on.
                r.faixas.append({traco == 0 ? INT_MIN : inteiro(faixa.left(traco), linha),
                                 traco == faixa.size() - 1 ? INT_MAX : inteiro(faixa.mid(traco + 1), linha)});
            }
        }
    }
    for (qsizetype i = 3; i < separador; ++i) {
        const QStringList par = t[i].split(u'=');
        if (par.size() != 2 || !kCondicoes.contains(par[0]))
            throw erroLinha(linha, u"condição desconhecida "_qs + t[i]);
        r.condicoes.append({par[0], par[1]});
    }
    const QStringList valor = t.mid(separador + 1);
    if (valor.isEmpty())
        throw erroLinha(linha, u"regra sem valor"_qs);
    // Key kinds hold plain names and no references, so itens can copy an A rule without going
    // deeper. A bare pair of quotes gives an empty name, which item refuses if "keys" brings it
    // into a text rule.
    if (kEspeciesChave.contains(r.especie)) {
        for (const QString& nome : valor) {
            if (nome.startsWith(u'@') || nome.startsWith(u'&') || nome.startsWith(u'=') || nome == u"keys"
                || (nome.startsWith(u'"') && nome != u"\"\""))
                throw erroLinha(linha, u"chave que não é nome de coluna "_qs + nome);
            r.itens << (nome == u"\"\"" ? QString() : nome);
        }
    } else if (valor.first().startsWith(u'"') || valor.first().startsWith(u'&')) {
        // The first piece settles it; a column name after it is then refused by leLiteral.
        r.literal = true;
        r.texto = leLiteral(valor, linha);
    } else if (r.especie == u"*") {
        throw erroLinha(linha, u"espécie '*' só com texto literal"_qs);
    } else {
        r.itens = valor;
    }
    // ano gives such a builder no year and regra passes over banded rules without one, so the rule
    // could never answer.
    if (construtor.leitura == LeituraAno::Nunca && !r.faixas.isEmpty())
        throw erroLinha(linha, u"builder que não lê o ano com faixa de anos"_qs);
    construtor.regras.push_back(r);
}

QString TabelaComposicoes::leLiteral(const QStringList& pedacos, int linha) const
{
    // Pieces are joined with nothing between them; blanks have to be inside the quotes.
    QString texto;
    for (const QString& p : pedacos) {
        if (entreAspas(p))
            texto += semAspas(p);
        else if (p.startsWith(u'&') && m_textos.contains(p.mid(1)))
            texto += m_textos[p.mid(1)];
        else
            throw erroLinha(linha, u"pedaço de texto desconhecido "_qs + p);
    }
    return texto;
}

// Bands of one request never overlap, every rule answers its own requests and every name it
// uses resolves.
void TabelaComposicoes::confere() const
{
    // No bands means every year and so crosses anything. Otherwise two ranges cross when each
    // starts no later than the other ends: 2019-2021 and 2021- share 2021.
    auto cruzam = [](const QList<Faixa>& a, const QList<Faixa>& b) {
        if (a.isEmpty() || b.isEmpty())
            return true;
        for (const Faixa& x : a)
            for (const Faixa& y : b)
                if (x.de <= y.ate && y.de <= x.ate)
                    return true;
        return false;
    };
    for (const Construtor& c : m_construtores) {
        for (std::size_t i = 0; i < c.regras.size(); ++i) {
            for (std::size_t j = i + 1; j < c.regras.size(); ++j) {
                const Regra& a = c.regras[i];
                const Regra& b = c.regras[j];
                const bool tiposCruzam = a.todosTipos || b.todosTipos
                    || std::any_of(a.tipos.begin(), a.tipos.end(), [&](int t) { return b.tipos.contains(t); });
                // Rules whose conditions differ may overlap; there the table order decides, and
                // the requests below find a rule hidden by another.
                if (a.todosTipos == b.todosTipos && a.especie == b.especie && a.condicoes == b.condicoes && tiposCruzam
                    && cruzam(a.faixas, b.faixas))
                    throw erroLinha(b.linha, u"faixa sobreposta à da linha "_qs + QString::number(a.linha));
            }
        }
    }
    for (const PedidoComposicao& p : pedidos()) {
        const Construtor& c = m_construtores[p.construtor];
        try {
            // Asked under its own conditions, a rule must win. An unconditional rule placed above
            // one with receita=MS, for the same type, kind and years, would win instead and is
            // refused here.
            const Regra* r = regra(c, p.tipo, p.especie, ano(c, p.tipo, p.especie, p.contexto), p.contexto);
            if (!r || r->linha != p.linha)
                throw erroLinha(p.linha, u"regra encoberta por outra"_qs);
            // The answer is dropped; the call is made for its exceptions, such as an unknown
            // expression or a loop of references.
            resposta(p.construtor, p.contexto, p.tipo, p.especie);
        } catch (const Error& e) {
            // The inner message may carry the line of a rule reached by reference; this puts the
            // line of the rule being tried in front.
            throw erroLinha(p.linha, e.message());
        }
    }
}

std::vector<PedidoComposicao> TabelaComposicoes::pedidos() const
{
    std::vector<PedidoComposicao> lista;
    for (auto c = m_construtores.cbegin(); c != m_construtores.cend(); ++c) {
        for (const Regra& r : c->regras) {
            QList<int> anos;
            // One year stands for each band, its start or, when it is open below, its end:
            // -2018|2020-2022 is asked with 2018 and 2020.
            for (const Faixa& f : r.faixas)
                anos << (f.de != INT_MIN ? f.de : f.ate);
            if (anos.isEmpty())
                anos << 2024;
            ContextoComposicao contexto;
            int niveis = 0;
            for (const auto& [chave, valor] : r.condicoes) {
                if (chave == u"niveis")
                    niveis = valor.toInt();
                else if (chave == u"receita")
                    contexto.ufReceita = valor;
                else
                    contexto.estado = valor;
            }
            // Captured by value, since the request outlives this variable.
            contexto.niveis = [niveis] { return niveis; };
            for (int tipo : r.todosTipos ? QList<int>{-1} : r.tipos) {   // -1: a type no rule names
                for (int ano : anos) {
                    contexto.exercicio = QString::number(ano);
                    lista.push_back({c.key(), tipo, r.especie == u"*" ? u"S"_qs : r.especie, contexto, r.linha});
                }
            }
        }
    }
    return lista;
}

std::optional<int> TabelaComposicoes::ano(const Construtor& c, int tipo, const QString& especie,
                                          const ContextoComposicao& contexto) const
{
    // Tells whether a banded rule could concern the request. By type, only rules that name the
    // type count, whatever their kind; by kind, the kind must fit as well, but rules for any type
    // count too.
    auto comFaixa = [&](bool porEspecie) {
        return std::any_of(c.regras.begin(), c.regras.end(), [&](const Regra& r) {
            const bool tipoCasa = porEspecie ? (r.todosTipos || r.tipos.contains(tipo)) : r.tipos.contains(tipo);
            const bool especieCasa = !porEspecie || r.especie == especie || r.especie == u"*";
            return tipoCasa && especieCasa && !r.faixas.isEmpty();
        });
    };
    switch (c.leitura) {
    case LeituraAno::Sempre:
        return anoInteiro(contexto.exercicio);
    case LeituraAno::Texto:
        return anoTextoExato(contexto.exercicio);
    case LeituraAno::PorTipo:
        // With no such rule the year text is not converted at all.
        return comFaixa(false) ? std::optional<int>(anoInteiro(contexto.exercicio)) : std::nullopt;
    case LeituraAno::PorEspecie:
        return comFaixa(true) ? std::optional<int>(anoInteiro(contexto.exercicio)) : std::nullopt;
    case LeituraAno::Nunca:
        break;
    }
    return std::nullopt;
}

// A rule of the exact type and kind before a rule for any type or kind; then file order.
const TabelaComposicoes::Regra* TabelaComposicoes::regra(const Construtor& c, int tipo, const QString& especie,
                                                         std::optional<int> ano, const ContextoComposicao& contexto) const
{
    auto casa = [&](const Regra& r) {
        if (!(r.todosTipos || r.tipos.contains(tipo)) || !(r.especie == u"*" || r.especie == especie))
            return false;
        if (!r.faixas.isEmpty()
            && (!ano || std::none_of(r.faixas.begin(), r.faixas.end(), [&](const Faixa& f) { return *ano >= f.de && *ano <= f.ate; })))
            return false;
        for (const auto& [chave, valor] : r.condicoes) {
            // niveis is called only after type, kind and band have matched; an empty function
            // makes the rule fail.
            if (chave == u"niveis" && (!contexto.niveis || contexto.niveis() != valor.toInt()))
                return false;
            if (chave == u"receita" && contexto.ufReceita != valor)
                return false;
            if (chave == u"estado" && contexto.estado != valor)
                return false;
        }
        return true;
    };
    // The first pass takes rules naming both type and kind, the second those with a star in
    // either. "5 *" and "* S" share the second pass, where the earlier line wins.
    for (const bool exata : {true, false})
        for (const Regra& r : c.regras)
            if ((!r.todosTipos && r.especie != u"*") == exata && casa(r))
                return &r;
    return nullptr;
}

QVariant TabelaComposicoes::resposta(const QString& construtor, const ContextoComposicao& contexto, int tipo,
                                     const QString& especie) const
{
    const auto c = m_construtores.constFind(construtor);
    // An unknown builder, like a request no rule matches, gives an invalid QVariant and no
    // exception.
    if (c == m_construtores.cend())
        return {};
    const std::optional<int> exercicio = ano(*c, tipo, especie, contexto);
    const Regra* r = regra(*c, tipo, especie, exercicio, contexto);
    if (!r)
        return {};
    if (r->literal)
        return r->texto;
    if (kEspeciesChave.contains(especie))
        return r->itens;
    QStringList partes;
    // The grouping form follows the kind requested, so items that a G rule copies with =S are
    // grouped too.
    for (const QString& nome : itens(*c, *r, tipo, exercicio, contexto, 0))
        partes << item(nome, kEspeciesGrupo.contains(especie), contexto, r->linha);
    return partes.join(u", "_qs);
}

// The rule's items with "keys" and "=KIND" replaced by what they name for the same type and year.
QStringList TabelaComposicoes::itens(const Construtor& c, const Regra& r, int tipo, std::optional<int> ano,
                                     const ContextoComposicao& contexto, int profundidade) const
{
    // The request itself is depth 0, so the fifth nested reference throws.
    if (profundidade > kProfundidadeMaxima)
        throw erroLinha(r.linha, u"referências em ciclo"_qs);
    QStringList lista;
    for (const QString& nome : r.itens) {
        if (nome != u"keys" && !nome.startsWith(u'=')) {
            lista << nome;
            continue;
        }
        // "keys" is short for =A. The year decided for the requested kind is reused; if it was not
        // read, only rules without bands can be found for the other kind.
        const QString especie = nome == u"keys" ? u"A"_qs : nome.mid(1);
        const Regra* origem = regra(c, tipo, especie, ano, contexto);
        if (!origem || origem->literal)
            throw erroLinha(r.linha, nome + u" sem regra de itens para o tipo "_qs + QString::number(tipo));
        lista << (origem->especie == u"A" ? origem->itens : itens(c, *origem, tipo, ano, contexto, profundidade + 1));
    }
    return lista;
}

// A column of the entries, a column of another table (qualified) or a named expression.
QString TabelaComposicoes::item(const QString& nome, bool grupo, const ContextoComposicao& contexto, int linha) const
{
    if (nome.startsWith(u'@')) {
        const auto e = m_expressoes.constFind(nome.mid(1));
        if (e == m_expressoes.cend())
            throw erroLinha(linha, u"expressão desconhecida "_qs + nome);
        if (grupo && e->grupo.isEmpty())
            throw erroLinha(linha, u"expressão sem forma de agrupamento "_qs + nome);
        // The copy is needed because replace edits in place and the expression is shared by later
        // requests.
        return QString(grupo ? e->grupo : e->selecao).replace(u"{fonte}"_qs, contexto.filtroFonte);
    }
    if (nome.isEmpty() || nome.startsWith(u'"') || nome.startsWith(u'&'))
        throw erroLinha(linha, u"item inválido "_qs + nome);
    // A point marks a name that is already qualified: T.X stays as it is, X becomes CONDIA_TCE.X.
    return nome.contains(u'.') ? nome : u"CONDIA_TCE."_qs + nome;
}

} // namespace zumar::pcasp

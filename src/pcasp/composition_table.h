#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace zumar::pcasp {

// What a composition builder may read of the rules object.
struct ContextoComposicao {
    QString exercicio;
    QString filtroFonte;           // MG: the source-of-funds key expression
    QString estado;                // the entity's own state
    QString ufReceita;             // the state whose revenue rules apply
    std::function<int()> niveis;   // levels of the account code; asked only by rules that test them
};

// One request per rule, type and year band of the table: what the checks of the table replay.
struct PedidoComposicao {
    QString construtor;
    int tipo;
    QString especie;
    ContextoComposicao contexto;
    int linha;   // of the rule in the table
};

// The per-state composition builders and the compositions of the 2018 layout, read from a
// table text (the format is described at the top of compositions.txt). Reading checks every
// rule and throws Error naming the line of the first fault; answering reads no database.
class TabelaComposicoes {
public:
    explicit TabelaComposicoes(const QString& texto);

    // The table built into the program, read on first use.
    static const TabelaComposicoes& padrao();

    // A text, a list of names ("A", "A2", "AP") or an empty QVariant when the builder has no
    // rule for the request. A fiscal year that is not a whole number throws Error wherever
    // the builder reads the year.
    QVariant resposta(const QString& construtor, const ContextoComposicao& contexto, int tipo, const QString& especie) const;

    std::vector<PedidoComposicao> pedidos() const;

private:
    enum class LeituraAno { Sempre, PorTipo, PorEspecie, Nunca, Texto };
    struct Faixa {
        int de;
        int ate;
    };
    struct Expressao {
        QString selecao;
        QString grupo;   // empty: never grouped
    };
    struct Regra {
        int linha = 0;
        bool todosTipos = false;
        QList<int> tipos;
        QString especie;        // "*" for any kind
        QList<Faixa> faixas;    // empty: every year
        QList<QPair<QString, QString>> condicoes;
        bool literal = false;   // the text as written, pieces joined
        QString texto;
        QStringList itens;      // names, "@expression", "keys", "=KIND"
    };
    struct Construtor {
        LeituraAno leitura = LeituraAno::Sempre;
        std::vector<Regra> regras;
    };

    void leLinha(const QStringList& tokens, int linha, QString& atual);
    void leRegra(const QStringList& tokens, int linha, Construtor& construtor);
    QString leLiteral(const QStringList& pedacos, int linha) const;
    void confere() const;

    std::optional<int> ano(const Construtor& c, int tipo, const QString& especie, const ContextoComposicao& contexto) const;
    const Regra* regra(const Construtor& c, int tipo, const QString& especie, std::optional<int> ano,
                       const ContextoComposicao& contexto) const;
    QStringList itens(const Construtor& c, const Regra& r, int tipo, std::optional<int> ano, const ContextoComposicao& contexto,
                      int profundidade) const;
    QString item(const QString& nome, bool grupo, const ContextoComposicao& contexto, int linha) const;

    QMap<QString, QString> m_textos;
    QMap<QString, Expressao> m_expressoes;
    QMap<QString, Construtor> m_construtores;
};

} // namespace zumar::pcasp

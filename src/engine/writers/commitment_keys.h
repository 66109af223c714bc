#pragma once

#include <QString>

// The keys by which the files of the commitment cycle name one another's records, as SQL
// expressions. Every file builds a key through these, so a record of one file names a record
// of another by exactly the text the other carries. Each part is left-padded with zeros to its
// width and a longer part keeps its last digits; a null part makes the whole key null.
// `despes` is the alias of the commitment row (DESPES); the other arguments are expressions.
namespace zumar::engine::chaves {

// "right('000…'||expressao,largura)"
QString preenche(const QString& expressao, int largura);

// Year of the commitment's issue date, then NEMPG to 9 digits (13 characters).
QString numeroEmpenho(const QString& despes);
// The commitment's NEMPG to 8 digits, then the settlement's sub-number to 4 (no year).
QString numeroLiquidacao(const QString& despes, const QString& subnumero);
// A carried-over settlement: the year of the commitment's issue date, then the settlement number
// of `nempg` (the alias whose NEMPG it takes, the commitment's when empty) (16 characters).
QString numeroLiquidacaoRestos(const QString& despes, const QString& subnumero, const QString& nempg = {});
// The payment order's sequence number to 8 digits, then the commitment's NEMPG to 8.
QString numeroPagamento(const QString& sequencia, const QString& despes);
// The commitment's NEMPG to 8 digits, the paid sub-commitment to 3 and the revenue account record to 5.
QString numeroRetencao(const QString& despes, const QString& subnumero, const QString& ficha);
// The bidding process's entity to 8 digits, then the number PEGA_NUMERO gives for its process code;
// null, without calling PEGA_NUMERO, when there is no process.
QString numeroProcessoCompra(const QString& cadlic);
// The process's administrative number as stored when its year stands in it from the 4th
// character on or closes it after "/", else with "/" and the year appended; null when either
// is null.
QString numeroProcesso(const QString& cadlic);
// The process number for a direct contracting (modality "DISP…" or "INEX…", case counts) or
// for a tender (any other modality): null for the other kind and without a process.
// `cadlic` and `modlic` are the aliases of CADLIC and MODLIC.
QString numeroContratacao(const QString& cadlic, const QString& modlic);
QString numeroLicitacao(const QString& cadlic, const QString& modlic);
// The contract's entity to 4 digits, then its court number (else its code) to 12.
QString numeroContrato(const QString& contratos);
// The agreement's entity to 4 digits, then its number to 12.
QString numeroConvenio(const QString& cadconv);

} // namespace zumar::engine::chaves

/* Version of the events held in this database. */
CREATE TABLE VERSAO (
    NROVERSAOEVENTO INTEGER
);

/* Accounts of each event, by group: within a group the debit row comes before its counterpart. */
CREATE TABLE GRUPO (
    EVENTO VARCHAR(10) NOT NULL,
    ANO INTEGER NOT NULL,
    UF VARCHAR(2) NOT NULL,
    GRUPO INTEGER NOT NULL,
    CONTA VARCHAR(20) NOT NULL,
    D_C VARCHAR(1)
);

/* Auxiliary files kept in the database; names are stored in upper case. */
CREATE TABLE ARQ_AUX (
    CODIGO INTEGER NOT NULL PRIMARY KEY,
    NOMEARQ VARCHAR(100) NOT NULL,
    DADOS BLOB SUB_TYPE 0
);

/* Posting rules by budget class and by revenue code, per state set and fiscal year. The national
   classes are the rows of UF 'ZZ'. CATEC holds the class without points with its sub-item; filters
   hold a placeholder, CONTA inside comment marks, where the account column goes. */
CREATE TABLE TABCATEC (
    CATEC VARCHAR(20) NOT NULL,
    UF VARCHAR(2) NOT NULL,
    ANO INTEGER NOT NULL,
    CATEGORIA VARCHAR(1),
    GRUPO VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO VARCHAR(2),
    DESDOBRO VARCHAR(2),
    TIPO VARCHAR(1),
    DESCRICAO VARCHAR(255),
    EMPENHO_DEBITO VARCHAR(1000),
    EMPENHO_CREDITO VARCHAR(1000),
    CONTA_VARIACAO VARCHAR(20),
    CONTA_COMPETEN VARCHAR(20),
    PRIMARY KEY (CATEC, UF, ANO)
);

CREATE TABLE TABRECEITA (
    CODRE VARCHAR(20) NOT NULL,
    UF VARCHAR(2) NOT NULL,
    ANO INTEGER NOT NULL,
    FILTRO_VARIACAO VARCHAR(1000),
    FILTRO_COMPETEN VARCHAR(1000),
    CONTA_VARIACAO VARCHAR(20),
    CONTA_COMPETEN VARCHAR(20),
    PRIMARY KEY (CODRE, UF, ANO)
);

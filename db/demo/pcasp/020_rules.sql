/* The demo state uses the standard rule sets and chart, with the PCASP since 2014. */
UPDATE ESTADOS_PCASP SET UTILIZA_RECEITA_PADRAO = 'S', UTILIZA_DESPESA_PADRAO = 'S', UTILIZA_PLANO_PADRAO = 'S',
    EXERC_INICIAL = '2014'
WHERE UF = 'SP';

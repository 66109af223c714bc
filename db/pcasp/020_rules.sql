/* State configuration the rules object reads: "S" where the state follows the standard (SP) set. */
ALTER TABLE ESTADOS_PCASP
    ADD UTILIZA_RECEITA_PADRAO VARCHAR(1),
    ADD UTILIZA_DESPESA_PADRAO VARCHAR(1),
    ADD UTILIZA_PLANO_PADRAO VARCHAR(1),
    ADD EXERC_INICIAL VARCHAR(4);

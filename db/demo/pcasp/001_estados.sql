/* The state of the demo municipality has its own configuration for the demo years. */
INSERT INTO ESTADOS_PCASP (UF, ANO) VALUES ('SP', 2023);
INSERT INTO ESTADOS_PCASP (UF, ANO) VALUES ('SP', 2024);
INSERT INTO ESTADOS_PCASP (UF, ANO) VALUES ('SP', 2025);
INSERT INTO ESTADOS_PCASP (UF, ANO) VALUES ('SP', 2026);

-- Schema VORTA_VEN: sales, entities (customers, suppliers, carriers).

CREATE TABLE VORTA_VEN.ENTIDADE (
  ID_ENTIDADE      NUMBER NOT NULL PRIMARY KEY,
  CODIGO_ENTIDADE  NUMBER,
  NOME             VARCHAR2(100),
  E_MAIL           VARCHAR2(200),
  CNPJ_CPF         VARCHAR2(18),
  TIPO_ENTIDADE    CHAR(1),
  ATIVA            NUMBER DEFAULT 1,
  CIDADE           VARCHAR2(60),
  BAIRRO           VARCHAR2(60),
  ENDERECO                       VARCHAR2(100),
  UF                             CHAR(2),
  CEP                            VARCHAR2(9),
  TELEFONE                       VARCHAR2(20),
  INSCRICAO_ESTADUAL             VARCHAR2(20),
  FANTASIA                       VARCHAR2(100),
  CPF_CNPJ                       VARCHAR2(18),
  NUMERO                         VARCHAR2(10),
  RG_INSCRICAO                   VARCHAR2(20),
  NOME_FANTASIA                  VARCHAR2(100)
);

-- Further addresses of an entity, by kind ("FI" financial, "FA" invoicing,
-- "CO" commercial, "EX" export, "PE" personal, "CP" purchasing).
CREATE TABLE VORTA_VEN.ENTIDADE_EMAIL (
  ID_ENTIDADE_EMAIL  NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE        NUMBER NOT NULL,
  TIPO_MAIL          VARCHAR2(2),
  EMAIL              VARCHAR2(200)
);
CREATE SEQUENCE VORTA_VEN.SQ_ENTIDADE_EMAIL START WITH 1 INCREMENT BY 1;

-- RotinasNegocio: order categories, which may be switched off.
CREATE TABLE VORTA_VEN.CATEGORIA_PEDIDO (
  SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                    VARCHAR2(100),
  ATIVA                        NUMBER(1),
  OPERACAO                     VARCHAR2(1),
  SERIE                        VARCHAR2(3),
  ESPECIE                      VARCHAR2(5),
  VENCIMENTO_NOTA              VARCHAR2(1),
  CODIGO_OBJETO_CUSTO          NUMBER,
  CONSULTA_SIT_CLIENTE_SEFAZ   NUMBER,
  GERA_DOC_SEM_VALIDADE_FISCAL NUMBER,
  OBRIGA_CONFERENCIA_PESAGEM   NUMBER,
  VENDA_EXPORTACAO_LOTE          NUMBER,
  REGISTRO_70                  NUMBER,
  FRETE_VALOR_FIXO             NUMBER,
  VENDA_EXPORTACAO_INDIRETA      NUMBER,
  TOLERANCIA                     NUMBER,
  BLOQUEIO_POR_LIMITE            NUMBER,
  NECESSITA_APROVACAO            NUMBER,
  SUB_OPERACAO                   VARCHAR2(10)
);

-- invoicing: romaneios (shipments), the sales orders and items they carry,
-- the sales parameters of each company and what invoicing reads beside them.

-- Sales parameters, one row per company.
CREATE TABLE VORTA_VEN.PARAMETROS (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  DISTRIBUICAO_VAZODAZO          VARCHAR2(1),
  CONFERIR_PESAGEM               NUMBER,
  FECHAMENTO_EXPEDICAO           NUMBER,
  DESCONTO_ABATIMENTO_BOLETO     NUMBER,
  FECHAMENTO_FRETE_FATURAMENTO   NUMBER,
  CALCULA_FRETE_AUTOMATICO       NUMBER,
  PESO_MAXIMO_BALANCAO           NUMBER,
  PESO_MINIMO_BALANCAO           NUMBER,
  PESO_MEDIO_GANCHO              NUMBER,
  PESO_MEDIO_PALLET              NUMBER,
  SOLICITA_PLACA_EXPEDICAO       NUMBER,
  DESABILITAR_PESAGEM_BALANCAO   NUMBER,
  PERMITE_PESAGEM_MULT_ROMANEIO  NUMBER,
  PESQUISA_AUTOMATICA_ROMANEIO   NUMBER,
  INCLUIR_LINHA_DIGITAVEL_DANFE  NUMBER,
  ATIVAR_CONTROLE_DT_FATURAMENTO NUMBER,
  DATA_INICIO_CONTROLE_FAT       DATE,
  EXPEDICAO_MANUAL_SIMPLIFICADA  NUMBER,
  TIPO_NOME_CLIENTE              VARCHAR2(1),
  VERSAO_XML_NFE                 VARCHAR2(10),
  VALIDAR_TIPO_FRETE_ROMANEIO    NUMBER,
  HORA_SAIDA_FATURAMENTO         NUMBER,
  TIPO_CARGA                     VARCHAR2(2),
  SEQ_PRODUTO_PREDOMINANTE       NUMBER,
  PREENCHER_CEP_AUTOMATICAMENTE  NUMBER,
  ATIVAR_INTEGRACAO_MULTI_CTE    NUMBER,
  CONSISTE_EXPED_PESO_LIQUIDO    NUMBER,
  UTILIZA_MONITORAMENTO_VIAGEM   NUMBER,
  LAYOUT_INTEGRACAO              VARCHAR2(1),
  ID_API_CARGA_PATHFIND          NUMBER,
  ID_API_CARGA_TRAFEGUS          NUMBER,
  ID_API_RAVEX                   NUMBER,
  ID_EMPRESA_RAVEX               NUMBER,
  ID_EMBARCADOR_RAVEX            NUMBER,
  IDENTIFICACAO_AMBIENTE_NFE     NUMBER,
  UTILIZA_NFE                    NUMBER,
  TIPO_EMISSOR                   NUMBER,
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  IMPRIME_FRETE_NOTA             NUMBER,
  UTILIZA_SELO_FISCAL            NUMBER,
  PERCENTUAL_BASE                NUMBER,
  SERIE                          VARCHAR2(3),
  IMPRIME_TIPO_NOTA              NUMBER,
  IMPRIME_IPI_NOTA               NUMBER,
  DESCONTO_FRETE_ITEM            NUMBER,
  CFOP_FRETE_DE                  VARCHAR2(10),
  CFOP_FRETE_FE                  VARCHAR2(10),
  FORNECEDOR_FRETE               NUMBER,
  TRAVAR_FAT_VALOR_DIVERGENTE    NUMBER,
  CONSULTA_SINTEGRA_VAZODAZO     NUMBER,
  ESPECIE                        VARCHAR2(5),
  FRETE_PADRAO                   VARCHAR2(10),
  UTILIZA_ORDEM_ENTREGA          NUMBER,
  VALIDA_CLIENTE_DEV_ROMANEIO    NUMBER,
  IMPORTA_PESOS_PEDIDO           NUMBER,
  UTILIZA_CONTROLE_CSN           NUMBER,
  RETENCAO_ICMS_FRETE            NUMBER,
  RETENCAO_ICMS_FRETE_ALIQUOTA   NUMBER,
  RETENCAO_ICMS_FRETE_CFOP       VARCHAR2(10),
  INF_NUMERO_LOTE_PRODUTO        NUMBER,
  UTILIZA_LIMITE_CREDITO_RPL     NUMBER,
  FORNECEDOR_TITULO_FRETE        NUMBER,
  OBSERVACAO_CTRC                VARCHAR2(200),
  ICMS_PAGO_TOMADOR              NUMBER,
  ESPECIE_NOTA_FRETE             VARCHAR2(5),
  SERIE_NOTA_FRETE               VARCHAR2(5),
  CONTROLA_CTRC_EMPRESA          NUMBER,
  UTILIZA_CTE                    NUMBER,
  IDENTIFICACAO_AMBIENTE_CTE     NUMBER,
  SERIE_CTE                      VARCHAR2(5),
  GERAR_RECEBER_FRETE_TERCEIRO   NUMBER,
  CATEGORIA_FRETE_SAIDA          NUMBER,
  -- The company's standard freight-document observation.
  OBJETO_CUSTO_RECEBER_FRETE     NUMBER,
  ESPECIE_COBRANCA_FRETE         NUMBER,
  EMPENHO_RECEBER_DE_FRETE       NUMBER,
  EMPENHO_RECEBER_FE_FRETE       NUMBER,
  EMPENHO_FRETE                  NUMBER,
  -- Sales-order list: orders are grouped by sales region ('R') or team ('E').
  FILTRO_DIGITACAO_PEDIDO        VARCHAR2(1),
  CORTE_AUTOMATICO_PEDIDO        NUMBER,
  UTILIZA_ORDEM_CARREGAMENTO     NUMBER,
  LAYOUT_EXPORTACAO_DADOS        NUMBER,
  -- 1: price tables belong to one company.
  TABELA_PRECO_DESCENTRALIZADA   NUMBER,
  LIBERAR_PRECO_ACORDO_QTDE_NEG  NUMBER
);

-- A shipment: the load of one vehicle. Its state ("P", "A", "F", "I") is not
-- stored: the screens derive it from its orders and their notes; SITUACAO
-- only marks a cancelled romaneio ("C").
CREATE TABLE VORTA_VEN.ROMANEIO (
  SEQUENCIAL_ROMANEIO            NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  DATA                           DATE,
  DATA_SAIDA                     DATE,
  SEQUENCIAL_REGIAO_VENDA        NUMBER,
  USUARIO_VISTO                  VARCHAR2(30),
  CODIGO_OBJETO_CUSTO            NUMBER,
  CODIGO_MODALIDADE_FRETE        NUMBER,
  FRETE                          VARCHAR2(1),
  NUMERO_LACRE                   VARCHAR2(60),
  HORARIO_LACRE                  VARCHAR2(10),
  HORARIO_SAIDA                  VARCHAR2(10),
  HORARIO_SAIDA_REMESSA          VARCHAR2(10),
  EXPORTACAO                     NUMBER,
  OBSERVACOES                    VARCHAR2(4000),
  PLACA_VEICULO                  VARCHAR2(10),
  UF_PLACA                       CHAR(2),
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  CODIGO_VEICULO                 NUMBER,
  CODIGO_MOTORISTA               NUMBER,
  NOME_MOTORISTA                 VARCHAR2(100),  -- typed when the driver is not an employee
  CODIGO_ENTREGADOR              NUMBER,
  CODIGO_ENTREGADOR2             NUMBER,
  EXPEDIDO                       NUMBER,
  DISTRIBUIR                     VARCHAR2(1),
  LIBERADO                       NUMBER,
  SEQUENCIAL_ROMANEIO_MESTRE     NUMBER,
  TRANSBORDO_CARGA               NUMBER,
  POSSUI_ROMANEIO_TRANSBORDO     NUMBER,
  SITUACAO                       VARCHAR2(1),
  USUARIO_LIBERACAO_FATURAMENTO  VARCHAR2(30),
  DATA_FECHAMENTO_FRETE          DATE,
  ID_PESAGEM                     NUMBER,
  DIFERENCA_PESO                 NUMBER,
  USUARIO_LIBERACAO_PESO         VARCHAR2(30),
  DATA_LIBERACAO_PESO            DATE,
  JUSTIFICATIVA_LIBERACAO_PESO   VARCHAR2(1020),
  QUANTIDADE_GANCHO              NUMBER,
  QUANTIDADE_PALLET              NUMBER,
  VALOR_FRETE                    NUMBER,
  VALOR_FRETE_TABELA             NUMBER,
  DESPESA_ADICIONAL_FRETE        NUMBER,
  VALOR_DESCARGA                 NUMBER,
  VALOR_PEDAGIO                  NUMBER,
  VALOR_SEGURO                   NUMBER,
  ID_SETOR_ENTREGA               NUMBER,
  ID_CTE_PEDIDO                  NUMBER,
  ID_TIPO_OPERACAO_TRANSP        NUMBER,
  LOCAL_EXPEDICAO                VARCHAR2(1),
  ID_ARMAZEM_EXPORTACAO          NUMBER,
  SEQUENCIAL_NOTA_ENTRADA        NUMBER,
  JUSTIFICATIVA_ALTERACAO_FRETE  VARCHAR2(1000),
  STATUS_MONITORAMENTO           VARCHAR2(2),
  ID_INTEGRACAO_MONITORAMENTO    NUMBER,
  ID_VIAGEM_MONITORAMENTO        VARCHAR2(60),
  SQ_PRODUTO_PREDOMINANTE        NUMBER,
  NUMERO_CERTIFICADO             VARCHAR2(30),
  QUANTIDADE_GANCHEIRA           NUMBER,
  NUMERO_CONTAINER               VARCHAR2(30),
  NUMERO_LACRE_AGENCIA           VARCHAR2(60),
  PLACA_CARRETA                  VARCHAR2(10),
  PLACA_CARRETA2                 VARCHAR2(10),
  CARREGAMENTO                   VARCHAR2(30),
  PAGAR_DESCARGA                 NUMBER,
  PAGAR_ENTREGA                  NUMBER,
  USUARIO_FECHAMENTO_FRETE       VARCHAR2(30),
  SELO_FISCAL_NUMERO             VARCHAR2(10),
  SELO_FISCAL_DIGITO             VARCHAR2(2),
  SELO_FISCAL_SERIE              VARCHAR2(5),
  LACRE_NAVIO                    VARCHAR2(60),
  LACRE_INSPECAO                 VARCHAR2(60),
  TIPO_CARGA                     VARCHAR2(2),
  CEP_INICIAL                    VARCHAR2(10),
  CEP_FINAL                      VARCHAR2(10),
  DATA_LIBERACAO_FATURAMENTO     DATE,
  MARCA_VEICULO                  VARCHAR2(30),
  POLYLINE_ROTEIRIZADOR          VARCHAR2(4000),
  ARQUIVO_IMPORTADO              BLOB
);
CREATE SEQUENCE VORTA_VEN.SQ_ROMANEIO START WITH 1 INCREMENT BY 1;

-- Sales orders. SITUACAO: "E" pending ("Pendente" on screens), "A" approved,
-- "F" invoiced, "C" cancelled, "R" refused. REIMPRIMIR_NOTA 1: the order waits
-- for a new note in place of a cancelled one.
CREATE TABLE VORTA_VEN.PEDIDO (
  SEQUENCIAL_PEDIDO              NUMBER NOT NULL PRIMARY KEY,
  NUMERO_PEDIDO                  NUMBER,
  CODIGO_EMPRESA                 NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER,
  CODIGO_REPRESENTANTE           NUMBER,
  ID_ESPECIE_COBRANCA            NUMBER,
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER,
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  SEQUENCIAL_REGIAO_VENDA        NUMBER,
  DATA_EMISSAO                   DATE,
  DATA_ENTREGA                   DATE,
  DATA_IMPRESSAO_NOTA            DATE,
  SITUACAO                       VARCHAR2(1),
  REIMPRIMIR_NOTA                NUMBER,
  MERCADO                        VARCHAR2(1),
  PEDIDO_CLIENTE                 VARCHAR2(30),
  SEQUENCIAL_ROMANEIO            NUMBER,
  SEQUENCIAL_ROMANEIO_ANTERIOR   NUMBER,
  ORDEM_CARREGAMENTO             NUMBER,
  USUARIO_INCLUSAO_ROMANEIO      VARCHAR2(30),
  DATA_INCLUSAO_ROMANEIO         DATE,
  EXPEDIDO                       NUMBER,
  REENTREGA                      NUMBER,
  CODIGO_MODALIDADE_FRETE        NUMBER,
  COBRAR_FRETE_VENDA             NUMBER,
  DESPESA_ADICIONAL              NUMBER,
  DESCONTO                       NUMBER,
  VALOR_FRETE                    NUMBER,
  OBSERVACAO_NOTA                VARCHAR2(4000),
  ID_ENTREGA_MONITORAMENTO       VARCHAR2(60),
  DATA_CHEGADA                   DATE,
  DATA_FATURAMENTO               DATE,
  LOCAL_EXPEDICAO                VARCHAR2(1),
  -- Freight: what the carrier is paid for the order, whether it shares the
  -- romaneio's freight, and the ICMS retained on interstate freight.
  VALOR_FRETE_PAGAR              NUMBER,
  RATEIO_FRETE                   NUMBER,
  FRETE_BASE_ICMS_RETENCAO       NUMBER,
  FRETE_ALIQUOTA_ICMS_RETENCAO   NUMBER,
  FRETE_VALOR_ICMS_RETENCAO      NUMBER,
  FRETE_CFOP_RETENCAO            NUMBER,
  FRETE_VALOR_SERVICO_RETENCAO   NUMBER,
  -- Sales-order list: the sales team, who typed the order, whether it is
  -- closed for approval, a contract that locks it, the card payment state.
  ID_EQUIPE_VENDA                NUMBER,
  USUARIO_DIGITACAO              VARCHAR2(30),
  FECHADO                        NUMBER,
  ID_CONTRATO                    NUMBER,
  CARTAO_SITUACAO                VARCHAR2(1),
  DESCONTO_ESPECIAL              NUMBER,
  DESCONTO_PROMOCIONAL           NUMBER,
  DESCONTO_DUPLICATA             NUMBER,
  USUARIO_CRIACAO                VARCHAR2(30),
  DATA_CRIACAO                   DATE,
  USUARIO_ALTERACAO              VARCHAR2(30),
  DATA_ALTERACAO                 DATE,
  USUARIO_CANCELAMENTO           VARCHAR2(30),
  DATA_CANCELAMENTO              DATE,
  -- Closing, entry and shipment data of the order.
  SITUACAO_SINTEGRA              VARCHAR2(1),
  TIPO_FRETE                     VARCHAR2(1)
);
CREATE SEQUENCE VORTA_VEN.SQ_PEDIDO START WITH 1 INCREMENT BY 1;

-- Order items: ordered (QUANTIDADE) and shipped (QUANTIDADE_EXPEDIDO units,
-- QUANTIDADE_PESO net kg) quantities; QUANTIDADE_FATURAR is what invoicing
-- bills, by weight unless TIPO_UNIDADE_MEDIDA is "U".
CREATE TABLE VORTA_VEN.ITEM_PEDIDO (
  SEQUENCIAL_ITEM_PEDIDO         NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PEDIDO              NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER,
  QUANTIDADE                     NUMBER,
  QUANTIDADE_EXPEDIDO            NUMBER,
  QUANTIDADE_PESO                NUMBER,
  QUANTIDADE_PESO_BRUTO          NUMBER,
  QUANTIDADE_FATURAR             NUMBER,
  VALOR_UNITARIO                 NUMBER,
  DESCONTO                       NUMBER,
  EXPEDIDO                       NUMBER,
  NUMERO_LOTE_PRODUTO            VARCHAR2(30),
  MODO_EMBARQUE                  VARCHAR2(1),
  TIPO_UNIDADE_MEDIDA            VARCHAR2(1),
  SEQ_CONTA_CORRENTE_ENTRADA     NUMBER,
  CANCELADO                      NUMBER,
  ROTULO                         VARCHAR2(60),
  QUANTIDADE_ORIGINAL            NUMBER,
  -- The culture an agricultural product is sold for; prescriptions need it.
  ID_CULTURA                     NUMBER,
  -- Cuts: the quantity taken off the item, what was brought back onto an
  -- order, and the discard that ends a cut.
  PESO_MEDIO_ESTOQUE             NUMBER,
  VALOR_UNITARIO_TABELA          NUMBER,
  QUANTIDADE_CORTE               NUMBER,
  QUANTIDADE_RESGATADA           NUMBER,
  DATA_CORTE                     DATE,
  USUARIO_CORTE                  VARCHAR2(30),
  JUSTIFICATIVA_CORTE            VARCHAR2(100),
  DATA_DESCARTE                  DATE,
  USUARIO_DESCARTE               VARCHAR2(30)
);
CREATE SEQUENCE VORTA_VEN.SQ_ITEM_PEDIDO START WITH 1 INCREMENT BY 1;

-- Weighed boxes or pieces of an order item; DISTRIBUIDO 1 with
-- ID_ITEM_SAIDA_PRODUTO marks a lot taken by an item of a generated note.
CREATE TABLE VORTA_VEN.ITEM_PEDIDO_LOTE (
  ID_ITEM_PEDIDO_LOTE            NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ITEM_PEDIDO         NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER,
  QUANTIDADE                     NUMBER,
  PESO                           NUMBER,
  DISTRIBUIDO                    NUMBER DEFAULT 0,
  ID_ITEM_SAIDA_PRODUTO          NUMBER,
  PESO_EMBALAGEM                 NUMBER,
  ID_LOTE                        VARCHAR2(60),
  NUMERO_CAIXA                   VARCHAR2(30),
  DATA_PRODUCAO                  DATE,
  DATA_MOVIMENTACAO              DATE
);

CREATE TABLE VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (
  ID_ITEM_PEDIDO_EXPORTACAO      NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ITEM_PEDIDO         NUMBER NOT NULL,
  QUANTIDADE_EXPORTADA           NUMBER,
  CODIGO_MATERIAL                NUMBER,
  NUMERO_RE                      VARCHAR2(30),
  SEQUENCIAL_NOTA_SAIDA          NUMBER
);

-- Deliveries of a re-delivered order (REENTREGA 1) on later romaneios.
CREATE TABLE VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS (
  ID_CONTROLE_PEDIDO_ENTREGAS    NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PEDIDO              NUMBER NOT NULL,
  SEQUENCIAL_ROMANEIO_REENTREGA  NUMBER,
  SITUACAO                       VARCHAR2(1)
);

CREATE TABLE VORTA_VEN.PRODUTO (
  SEQUENCIAL_PRODUTO             NUMBER NOT NULL PRIMARY KEY,
  CODIGO_PRODUTO                 NUMBER,
  DESCRICAO                      VARCHAR2(100),
  DESCRICAO_FATURAMENTO          VARCHAR2(100),
  DESCRICAO_EXPORTACAO           VARCHAR2(100),
  CODIGO_MATERIAL                NUMBER,
  SEQUENCIAL_GRUPO_ICMS          NUMBER,
  UNIDADE                        VARCHAR2(6),
  -- Units per box; METODO_CONVERSAO "E" divides a quantity by it, any other multiplies.
  QUANTIDADE_CAIXA               NUMBER,
  METODO_CONVERSAO               VARCHAR2(1),
  PESO_LIQUIDO                   NUMBER,
  PESO_EMBALAGEM                 NUMBER,
  LOCAL_EMBARQUE                 NUMBER,
  NBM                            VARCHAR2(10),
  CLASSIFICACAO_FISCAL           VARCHAR2(10),
  TIPO_FRETE                     VARCHAR2(1),
  CODIGO_UNIDADE_MEDIDA          VARCHAR2(6),
  PESO_BRUTO                     NUMBER,
  ESPECIE_VOLUME                 VARCHAR2(60),
  MARCA                          VARCHAR2(60),
  SEQUENCIAL_LINHA               NUMBER,
  -- 1: the product ships as its components, whose lots are weighed.
  ROMANEIO_COMPOSICAO            NUMBER,
  TIPO_CLASSIFICACAO             VARCHAR2(3),
  -- Packaging tare: EMBALAGEM_INDIVIDUAL x QUANTIDADE_EMBALAGEM + the
  -- packaging's PESO + TARA_PRODUCAO; none for TIPO_CLASSIFICACAO 'CCO'.
  ID_EMBALAGEM                   NUMBER,
  EMBALAGEM_INDIVIDUAL           NUMBER,
  QUANTIDADE_EMBALAGEM           NUMBER,
  TARA_PRODUCAO                  NUMBER,
  ID_CLASSIFICACAO_FISCAL        NUMBER,
  INF_PESO_BRUTO_FECHA_ROMANEIO  NUMBER,
  CODIGO_UNIDADE_MEDIDA_PESO     VARCHAR2(6)
  -- What a shipped unit weighs beyond the meat (gross weight of freight).
);

-- Taxation of an ICMS group per order category and destination region.
CREATE TABLE VORTA_VEN.ITEM_GRUPO_ICMS (
  SEQUENCIAL_ITEM_GRUPO_ICMS     NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_GRUPO_ICMS          NUMBER NOT NULL,
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER,
  DESTINO                        VARCHAR2(10),
  CODIGO_SITUACAO_TRIBUTARIA     VARCHAR2(3),
  ALIQUOTA_ICMS                  NUMBER,
  CALCULA_ICMSST_RETIDO_ANT      NUMBER,
  OBSERVACAO                     VARCHAR2(4000),
  MARGEM_VALOR_AGREGADO          NUMBER,
  REDUCAO_BASE_ICMS              NUMBER,
  REDUCAO_BASE_ICMS_ST           NUMBER,
  ALIQUOTA_INTERNA               NUMBER,
  CODIGO_NATUREZA_OPERACAO       VARCHAR2(10)
);

CREATE TABLE VORTA_VEN.TRANSPORTADORA (
  SEQUENCIAL_TRANSPORTADORA      NUMBER NOT NULL PRIMARY KEY,
  CODIGO_TRANSPORTADORA          NUMBER,
  ID_ENTIDADE                    NUMBER,
  RAZAO_SOCIAL                   VARCHAR2(100),
  CGC                            VARCHAR2(18),
  GERA_MDFE_AUTOMATICO           NUMBER,
  GERAR_CONHECIMENTO_TRANSPORTE  NUMBER,
  GERA_CTE                       NUMBER,
  -- 1: may be named in a subcontracted-transport observation.
  ACEITA_OBS_SUBCONTRATO         NUMBER,
  MDFE_GERAR                     NUMBER
);

CREATE TABLE VORTA_VEN.REGIAO_VENDA (
  SEQUENCIAL_REGIAO_VENDA        NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);

CREATE TABLE VORTA_VEN.SETOR_ENTREGA (
  ID_SETOR_ENTREGA               NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  CODIGO_SETOR_ENTREGA           NUMBER,
  DISTANCIA_KM                   NUMBER
);

CREATE TABLE VORTA_VEN.CONDICAO_PAGAMENTO (
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER NOT NULL PRIMARY KEY,
  CODIGO_CONDICAO_PAGAMENTO      VARCHAR2(10),
  DESCRICAO                      VARCHAR2(100),
  TOTAL_DIAS                     NUMBER
);

-- Containers of export orders; FATURAMENTO_ANTECIPADO selects invoicing
-- against a note issued in advance.
CREATE TABLE VORTA_VEN.CONTAINER (
  ID_CONTAINER                   NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PEDIDO              NUMBER,
  NUMERO_CONTAINER               VARCHAR2(30),
  FATURAMENTO_ANTECIPADO         NUMBER,
  -- The freight typed on the container.
  VALOR_FRETE                    NUMBER
);

-- Distribution of a romaneio's goods to wholesalers.
CREATE TABLE VORTA_VEN.DISTRIBUICAO_VAZODAZO (
  ID_DISTRIBUICAO_VAZODAZO       NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ROMANEIO            NUMBER,
  SEQUENCIAL_PEDIDO              NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER,
  ID_ESPECIE_COBRANCA            NUMBER
);
CREATE SEQUENCE VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO START WITH 1 INCREMENT BY 1;

CREATE TABLE VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM (
  ID_DISTRIBUICAO_VAZODAZO_ITEM  NUMBER NOT NULL PRIMARY KEY,
  ID_DISTRIBUICAO_VAZODAZO       NUMBER NOT NULL,
  SEQUENCIAL_ITEM_PEDIDO         NUMBER,
  QUANTIDADE                     NUMBER,
  PESO                           NUMBER,
  SEQUENCIAL_PRODUTO             NUMBER,
  VALOR_UNITARIO                 NUMBER,
  PESO_VAZODAZO                  NUMBER
);
CREATE SEQUENCE VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO_ITEM START WITH 1 INCREMENT BY 1;

-- Freight-platform (multi CT-e) items of a romaneio.
CREATE TABLE VORTA_VEN.ITEM_MULTICTE (
  ID_ITEM_MULTICTE               NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ROMANEIO            NUMBER,
  CTE_CHAVE_ACESSO               VARCHAR2(44),
  CTE_SITUACAO                   VARCHAR2(1),
  INTEGRADO                      NUMBER
);

-- Order-export kinds: COMANDO names an exported routine of the library.
CREATE TABLE VORTA_VEN.ARQUIVO_FATURAMENTO (
  ID_ARQUIVO_FATURAMENTO         NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  COMANDO                        VARCHAR2(100)
);

CREATE TABLE VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO (
  ID_ENVIO_ARQUIVO_FATURAMENTO   NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PEDIDO              NUMBER,
  SITUACAO_ENVIO                 NUMBER
);

-- Product current accounts (goods kept for a client and drawn by orders).
CREATE TABLE VORTA_VEN.CONTA_CORRENTE_PRODUTO (
  SEQUENCIAL_CONTA_CORRENTE      NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PRODUTO             NUMBER,
  CODIGO_CLIENTE                 NUMBER
);

-- Items of an outgoing note, written by invoicing.
CREATE TABLE VORTA_VEN.ITEM_SAIDA_PRODUTO (
  ID_ITEM_SAIDA_PRODUTO          NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL,
  SEQUENCIAL_ITEM_PEDIDO         NUMBER,
  SEQUENCIAL_PRODUTO             NUMBER,
  QUANTIDADE                     NUMBER,
  PESO                           NUMBER,
  VALOR_UNITARIO                 NUMBER,
  VALOR_TOTAL                    NUMBER,
  CODIGO_SITUACAO_TRIBUTARIA     VARCHAR2(3),
  VALOR_IPI                      NUMBER,
  ALIQUOTA_IPI                   NUMBER,
  TIPO_UNIDADE_MEDIDA            VARCHAR2(1),
  DESCONTO                       NUMBER,
  VALOR_UNITARIO_PAUTA           NUMBER,
  CODIGO_NATUREZA_OPERACAO       VARCHAR2(10),
  -- 'P' sold by weight, 'U' by unit; DESCONTO is a percentage.
  ALIQUOTA_ICMS                  NUMBER,
  ALIQUOTA_REDUCAO               NUMBER,
  -- The sale unit; null when the item is sold in the product's own unit.
  CODIGO_UNIDADE_MEDIDA          VARCHAR2(6)
);
CREATE SEQUENCE VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO START WITH 1 INCREMENT BY 1;

-- A weighing typed by hand on a note item has no order-item lot.
CREATE TABLE VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (
  ID_ITEM_SAIDA_PRODUTO          NUMBER NOT NULL,
  ID_ITEM_PEDIDO_LOTE            NUMBER,
  PESO                           NUMBER,
  ID_ITEM_SAIDA_PRODUTO_LOTE     NUMBER,
  ID_LOTE                        NUMBER,
  NUMERO_CAIXA                   NUMBER,
  DATA_PRODUCAO                  DATE
);
CREATE SEQUENCE VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO_LOTE START WITH 1 INCREMENT BY 1;

-- Items of a romaneio per note (kept by the plants that load by note).
CREATE TABLE VORTA_VEN.ITEM_ROMANEIO (
  SEQUENCIAL_ROMANEIO            NUMBER NOT NULL,
  SEQUENCIAL_NOTA_SAIDA          NUMBER,
  SEQUENCIAL_PRODUTO             NUMBER,
  QUANTIDADE                     NUMBER,
  PESO                           NUMBER
);

-- U_Nota_Faturada: the entity's current account; printing a note gives its
-- rows the note number as their document.
CREATE TABLE VORTA_VEN.CONTA_CORRENTE_ENTIDADE (
  ID_CONTA_CORRENTE_ENTIDADE     NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  SEQUENCIAL_NOTA_SAIDA          NUMBER,
  TIPO                           VARCHAR2(2),
  OPERACAO                       VARCHAR2(1),
  VALOR                          NUMBER,
  DOCUMENTO                      VARCHAR2(30)
);

-- U_Nota_Faturada: item prices of a price table (the tariff a note checks).
CREATE TABLE VORTA_VEN.ITEM_PRECO (
  SEQUENCIAL_ITEM_PRECO          NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER NOT NULL,
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER,
  PRECO                          NUMBER
);

-- Note generation from lots: price tables, kit components (products whose
-- ROMANEIO_COMPOSICAO is 1 weigh by their components' lots), the substitutes
-- whose lots stand in for a product without lots, and the orders view.
CREATE TABLE VORTA_VEN.TABELA_PRECO (
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  -- TIPO_PRECO "UN" one price, "CA" per condition (TABELA_PRECO_CONDICAO),
  -- "CO" per condition of the items (ITEM_PRECO); VARIACAO_UNIDADE_VENDIDA 1:
  -- the price follows the band of the quantity sold.
  NUMERO_TABELA                  NUMBER,
  TIPO_PRECO                     VARCHAR2(2),
  VARIACAO_UNIDADE_VENDIDA       NUMBER,
  CANCELADO                      NUMBER,
  CODIGO_EMPRESA                 NUMBER
);

-- Kits: a product made of components (SEQUENCIAL_PRODUTO_FILHO), QUANTIDADE
-- units of each per kit.
CREATE TABLE VORTA_VEN.COMPOSICAO (
  SEQUENCIAL_PRODUTO             NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO_FILHO       NUMBER NOT NULL,
  QUANTIDADE                     NUMBER
);

CREATE TABLE VORTA_VEN.GRUPO_PRODUTO (
  SEQUENCIAL_PRODUTO             NUMBER NOT NULL,
  PRODUTO_SUBSTITUIDO            NUMBER NOT NULL
);

CREATE VIEW VORTA_VEN.V_PEDIDO AS SELECT * FROM VORTA_VEN.PEDIDO;

-- invoicing: the default crew of a vehicle (equipment).
CREATE TABLE VORTA_VEN.PARAMETRO_EQUIPAMENTO (
  CODIGO_EQUIPAMENTO             NUMBER NOT NULL PRIMARY KEY,
  CODIGO_MOTORISTA               NUMBER,
  CODIGO_ENTREGADOR              NUMBER
);

-- Bonded export warehouses; the warehouse's administrator is the entity.
CREATE TABLE VORTA_VEN.ARMAZEM_EXPORTACAO (
  ID_ARMAZEM_EXPORTACAO          NUMBER NOT NULL PRIMARY KEY,
  ID_ENTIDADE                    NUMBER,
  DESCRICAO                      VARCHAR2(100),
  ID_LAYOUT_INTEGRACAO_RET_FAT   NUMBER
);

CREATE TABLE VORTA_VEN.PARAMETRO_EXPORTACAO (
  CODIGO_EMPRESA                 NUMBER NOT NULL PRIMARY KEY,
  MASCARA_NUMERO_CONTAINER       VARCHAR2(30)
);

-- The CFOP of a freight document by the sender's and recipient's states.
CREATE TABLE VORTA_VEN.NATUREZA_OPERACAO_FRETE (
  CODIGO_EMPRESA                 NUMBER,
  UF_REMETENTE                   CHAR(2),
  UF_DESTINATARIO                CHAR(2),
  CODIGO_NATUREZA_OPERACAO       NUMBER
);

-- A carrier's trip, with the vehicle and driver that make it.
CREATE TABLE VORTA_VEN.VIAGEM_TRANSPORTADORA (
  ID_VIAGEM_TRANSPORTADORA       NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  DATA                           DATE,
  PLACA_VEICULO                  VARCHAR2(10),
  CODIGO_MOTORISTA               NUMBER,
  DATA_FECHAMENTO_FRETE          DATE
);

-- Packaging of a product.
CREATE TABLE VORTA_VEN.EMBALAGEM (
  ID_EMBALAGEM                   NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  PESO                           NUMBER
);

-- The kinds of relationship an entity has (client, supplier, sender...), and
-- the kinds each database user works with.
CREATE TABLE VORTA_VEN.RELACIONAMENTO_ENTIDADE (
  ID_ENTIDADE                    NUMBER NOT NULL,
  ID_TIPO_ENTIDADE               NUMBER NOT NULL
);

CREATE TABLE VORTA_VEN.SETUP_ENTIDADE (
  ID_SETUP_ENTIDADE              NUMBER NOT NULL PRIMARY KEY,
  USERNAME                       VARCHAR2(30)
);

CREATE TABLE VORTA_VEN.ITEM_SETUP_ENTIDADE (
  ID_SETUP_ENTIDADE              NUMBER NOT NULL,
  ID_TIPO_ENTIDADE               NUMBER NOT NULL
);

-- invoicing: transport operation types of the multi-CT-e integration.
CREATE TABLE VORTA_VEN.TIPO_OPERACAO_TRANSP (
  ID_TIPO_OPERACAO_TRANSP        NUMBER NOT NULL PRIMARY KEY,
  CODIGO_INTEGRACAO_MULTICTE     VARCHAR2(20),
  DESCRICAO                      VARCHAR2(100)
);

-- invoicing: bar codes of a company's products; CODIGO_PRODUTO holds the
-- product code's digits, NATUREZA "P" an own product, "M" a bought one.
CREATE TABLE VORTA_VEN.PRODUTO_EAN (
  CODIGO_EMPRESA                 NUMBER,
  CODIGO_PRODUTO                 VARCHAR2(20),
  NATUREZA                       VARCHAR2(1),
  CODIGO_EAN                     VARCHAR2(20),
  PADRAO_CODIGO_BARRA            VARCHAR2(5)
);

-- The national sanitary certificates that travel with a romaneio's load.
CREATE TABLE VORTA_VEN.ROMANEIO_CERTIFICADO (
  ID_ROMANEIO_CERTIFICADO        NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ROMANEIO            NUMBER NOT NULL,
  CERTIFICADO_SANITARIO_NACIONAL VARCHAR2(60)
);
CREATE SEQUENCE VORTA_VEN.SQ_ROMANEIO_CERTIFICADO START WITH 1 INCREMENT BY 1;

-- Weights import and export lot remittance.
CREATE SEQUENCE VORTA_VEN.SQ_ITEM_PEDIDO_LOTE START WITH 1 INCREMENT BY 1;
CREATE SEQUENCE VORTA_VEN.SQ_ITEM_PEDIDO_EXPEDIR START WITH 1 INCREMENT BY 1;

-- Return bulletins of an order (an order with one no longer exports).
CREATE TABLE VORTA_VEN.BOLETIM_OCORRENCIA_DEV (
  ID_BOLETIM_OCORRENCIA_DEV      NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PEDIDO              NUMBER
);

-- Import file layouts: a layout's record and the fields of its lines.
CREATE TABLE VORTA_VEN.LAYOUT_IMP_REGISTRO (
  ID_LAYOUT_IMP_REGISTRO         NUMBER NOT NULL PRIMARY KEY,
  ID_LAYOUT_IMP                  NUMBER
);

CREATE TABLE VORTA_VEN.LAYOUT_IMP_CAMPO (
  ID_LAYOUT_IMP_CAMPO            NUMBER NOT NULL PRIMARY KEY,
  ID_LAYOUT_IMP_REGISTRO         NUMBER NOT NULL,
  NOME                           VARCHAR2(60),
  POSICAO_INICIAL                NUMBER,
  TAMANHO                        NUMBER
);

-- One row per line of a warehouse reception file being imported.
CREATE TABLE VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM (
  CODIGO_PRODUTO                 VARCHAR2(20),
  QUANTIDADE                     NUMBER,
  UNIDADE                        VARCHAR2(10),
  PESO                           NUMBER,
  CODIGO_BARRAS                  VARCHAR2(100),
  CARGA                          VARCHAR2(30),
  SEQUENCIAL_PEDIDO              VARCHAR2(20),
  LINHA_ENTREGA                  VARCHAR2(30)
);

-- What the validation of a warehouse reception file found; TIPO "O" is
-- mandatory (blocks the import).
CREATE TABLE VORTA_VEN.ROMANEIO_DIVERGENCIA (
  ID_ROMANEIO_DIVERGENCIA        NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ROMANEIO            NUMBER NOT NULL,
  TIPO                           VARCHAR2(1),
  DESCRICAO                      VARCHAR2(400)
);
CREATE SEQUENCE VORTA_VEN.SQ_ROMANEIO_DIVERGENCIA START WITH 1 INCREMENT BY 1;

-- A client's credit as replicated from the head office's database: the
-- latest row (by DATA_ATUALIZACAO, then ID_HISTORICO_LIMITE_CREDITO) counts.
CREATE TABLE VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL (
  ID_HISTORICO_LIMITE_CREDITO    NUMBER NOT NULL PRIMARY KEY,
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  CODIGO_EMPRESA                 NUMBER,
  DATA_ATUALIZACAO               DATE,
  VALOR_CREDITO_TOTAL            NUMBER,
  VALOR_DEBITO_FINANCEIRO        NUMBER,
  VALOR_DEBITO_PEDIDOS_PENDENTES NUMBER,
  VALOR_DEBITO_TOTAL             NUMBER,
  VALOR_DISPONIVEL               NUMBER,
  OBSERVACAO_ATUALIZACAO         VARCHAR2(200),
  SITUACAO_ATUALIZACAO           NUMBER
);
CREATE SEQUENCE VORTA_VEN.SQ_HISTORICO_LIMITE_CREDITO_RPL START WITH 1 INCREMENT BY 1;

-- Sales freight tables: a carrier's calculation per company, its destination
-- price table, the price of each delivery sector per fleet type, and the
-- distance and weight bands of a fleet price.
CREATE TABLE VORTA_VEN.TRANSPORTADORA_FRETE_VENDA (
  CODIGO_EMPRESA                 NUMBER,
  SEQUENCIAL_TRANSPORTADORA      NUMBER,
  ID_CALCULO_FRETE               NUMBER,
  ID_CALCULO_TRANSBORDO          NUMBER,
  UTILIZA_DESPESAS_PEDAGIO       NUMBER,
  UTILIZA_DESPESAS_SEGURO        NUMBER,
  UTILIZA_DESPESAS_DESCARGA      NUMBER,
  UTILIZA_DESPESAS_ADICIONAIS    NUMBER,
  PERMITE_ALTERAR_PEDAGIO        NUMBER,
  PERMITE_ALTERAR_SEGURO         NUMBER,
  PERMITE_ALTERAR_DESCARGA       NUMBER,
  PERMITE_ALTERAR_DESP_ADICIO    NUMBER,
  VALOR_PEDAGIO                  NUMBER,
  VALOR_SEGURO                   NUMBER,
  VALOR_DESPESAS_ADICIONAIS      NUMBER,
  VALOR_DESCARGA_TONELADA        NUMBER,
  VALOR_ENTREGA                  NUMBER,
  QUANTIDADE_ENTREGA             NUMBER,
  DESCONSIDERAR_CAPACIDADE       NUMBER
);

CREATE TABLE VORTA_VEN.CALCULO_FRETE (
  ID_CALCULO_FRETE               NUMBER NOT NULL PRIMARY KEY,
  ID_PRECO_FRETE_DESTINO         NUMBER,
  ID_TIPO_DESPESA                NUMBER
);

CREATE TABLE VORTA_VEN.PRECO_FRETE_DESTINO (
  ID_PRECO_FRETE_DESTINO         NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);

-- TIPO_VALOR: "F" closed value, "P" by weight, "C" combined, "K" weight
-- bands, "M" distance bands, "FB" closed value with bonuses.
CREATE TABLE VORTA_VEN.PRECO_FRETE_DESTINO_ITEM (
  ID_PRECO_FRETE_DESTINO_ITEM    NUMBER NOT NULL PRIMARY KEY,
  ID_PRECO_FRETE_DESTINO         NUMBER,
  ID_SETOR_ENTREGA               NUMBER,
  TIPO_VALOR                     VARCHAR2(2)
);

CREATE TABLE VORTA_VEN.PRECO_FRETE_DESTINO_FROTA (
  ID_PRECO_FRETE_DESTINO_FROTA   NUMBER NOT NULL PRIMARY KEY,
  ID_PRECO_FRETE_DESTINO_ITEM    NUMBER,
  TIPO_FROTA                     NUMBER,
  VALOR                          NUMBER,
  PESO_MAXIMO                    NUMBER
);

CREATE TABLE VORTA_VEN.PRECO_FRETE_FAIXA_KM (
  ID_PRECO_FRETE_FAIXA_KM        NUMBER NOT NULL PRIMARY KEY,
  ID_PRECO_FRETE_DESTINO_FROTA   NUMBER,
  FAIXA_KM_INICIAL               NUMBER,
  FAIXA_KM_FINAL                 NUMBER,
  FATOR                          NUMBER,
  TIPO                           VARCHAR2(1),
  VALOR_BONUS_KM                 NUMBER,
  VALOR_BONUS_KM_PESO            NUMBER
);

CREATE TABLE VORTA_VEN.PRECO_FRETE_FAIXA_KG (
  ID_PRECO_FRETE_FAIXA_KG        NUMBER NOT NULL PRIMARY KEY,
  ID_PRECO_FRETE_DESTINO_FROTA   NUMBER,
  FAIXA_KG_INICIAL               NUMBER,
  FAIXA_KG_FINAL                 NUMBER,
  VALOR                          NUMBER
);

-- Sales teams and their members; VISUALIZA_PEDIDO_EQUIPE 1 lets a member see
-- every order of the team, else only the orders the member typed.
CREATE TABLE VORTA_VEN.EQUIPE_VENDA (
  ID_EQUIPE_VENDA                NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EQUIPE_VENDA            NUMBER,
  DESCRICAO                      VARCHAR2(100)
);

CREATE TABLE VORTA_VEN.EQUIPE_VENDA_USUARIO (
  ID_EQUIPE_VENDA                NUMBER NOT NULL,
  USERNAME                       VARCHAR2(30) NOT NULL,
  VISUALIZA_PEDIDO_EQUIPE        NUMBER
);

CREATE TABLE VORTA_VEN.PEDIDO_INTEGRACAO (
  SEQUENCIAL_PEDIDO              NUMBER NOT NULL,
  SITUACAO_INTEGRACAO            VARCHAR2(1)
);

-- Price releases: a product sold to a client, through a representative, on a
-- price table and condition, at a price other than the table's, on a day or
-- (DATA_VENCIMENTO_FINAL) over a period.
CREATE TABLE VORTA_VEN.LIBERACAO_PRECO (
  ID_LIBERACAO_PRECO             NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  CODIGO_CLIENTE                 NUMBER,
  CODIGO_REPRESENTANTE           NUMBER,
  SEQUENCIAL_TABELA_PRECO        NUMBER,
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER,
  SEQUENCIAL_PRODUTO             NUMBER,
  PRECO_ANTERIOR                 NUMBER,
  PRECO_LIBERADO                 NUMBER,
  DATA_VENCIMENTO                DATE,
  DATA_VENCIMENTO_FINAL          DATE,
  COMISSAO                       NUMBER,
  ALTERA_COMISSAO                NUMBER,
  PRECO_CUSTO_ANTERIOR           NUMBER,
  PRECO_CUSTO_LIBERADO           NUMBER,
  ALTERA_PRECO_CUSTO             NUMBER,
  VENDA_LIBERADA                 NUMBER,
  LIBERADO_PRECO_FORA_ALCADA     NUMBER,
  PESO_MINIMO_LIBERACAO          NUMBER,
  REDE                           NUMBER,
  SEQUENCIAL_ITEM_PEDIDO         NUMBER,
  -- The releasing user, written by the session that creates the release.
  USUARIO                        VARCHAR2(30)
);
CREATE SEQUENCE VORTA_VEN.SQ_LIBERACAO_PRECO START WITH 1 INCREMENT BY 1;

-- The products the release sheet always lists.
CREATE TABLE VORTA_VEN.LIBERACAO_PRECO_PRODUTO (
  ID_LIBERACAO_PRECO_PRODUTO     NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PRODUTO             NUMBER
);
CREATE SEQUENCE VORTA_VEN.SQ_LIBERACAO_PRECO_PRODUTO START WITH 1 INCREMENT BY 1;

-- How far below the table a user may release: TIPO_FAIXA "V" bounds in money
-- below the table price, any other in percent of it; both bounds inclusive.
CREATE TABLE VORTA_VEN.FAIXA_LIBERACAO_PRECO (
  ID_FAIXA_LIBERACAO_PRECO       NUMBER NOT NULL PRIMARY KEY,
  PERCENTUAL_MINIMO              NUMBER,
  PERCENTUAL_MAXIMO              NUMBER,
  TIPO_FAIXA                     VARCHAR2(1)
);

CREATE TABLE VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER (
  ID_FAIXA_LIBERACAO_PRECO       NUMBER NOT NULL,
  USUARIO                        VARCHAR2(30)
);

-- Per table and condition: the addition, its rounding and the discount limit.
CREATE TABLE VORTA_VEN.TABELA_PRECO_CONDICAO (
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL,
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER NOT NULL,
  ACRESCIMO                      NUMBER,
  PRECISAO                       NUMBER,
  LIMITE_DESCONTO                NUMBER
);

CREATE TABLE VORTA_VEN.TABELA_PRECO_REPRESENTANTE (
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL,
  CODIGO_REPRESENTANTE           NUMBER NOT NULL
);


-- The price of a product on a table, with its discount and the unit bands
-- (FAIXA1..6 upper quantities, VLR_DESCONTO_FAIXA.. the value each adds).
CREATE TABLE VORTA_VEN.TABELA_PRECO_VARIACAO (
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER NOT NULL,
  PRECO                          NUMBER,
  PRECO_CUSTO                    NUMBER,
  PERMITE_DESCONTO               NUMBER,
  DESCONTO                       NUMBER,
  FAIXA1                         NUMBER,
  FAIXA2                         NUMBER,
  FAIXA3                         NUMBER,
  FAIXA4                         NUMBER,
  FAIXA5                         NUMBER,
  FAIXA6                         NUMBER,
  VLR_DESCONTO_FAIXA             NUMBER,
  VLR_DESCONTO_FAIXA2            NUMBER,
  VLR_DESCONTO_FAIXA3            NUMBER,
  VLR_DESCONTO_FAIXA4            NUMBER,
  VLR_DESCONTO_FAIXA5            NUMBER,
  VLR_DESCONTO_FAIXA6            NUMBER,
  VENDA_LIBERADA                 NUMBER,
  VARIACAO_UNIDADE_VENDIDA       NUMBER
);
CREATE VIEW VORTA_VEN.V_TABELA_PRECO_VARIACAO AS SELECT * FROM VORTA_VEN.TABELA_PRECO_VARIACAO;
CREATE VIEW VORTA_VEN.V_ENTIDADE AS SELECT * FROM VORTA_VEN.ENTIDADE;

-- ---------------------------------------------------------------------------
-- The sales-order list: cancelling and moving orders, the routing returns
-- an order may be tied to, and the day's stock allocated for sale.
-- ---------------------------------------------------------------------------
ALTER TABLE VORTA_VEN.PARAMETROS ADD SQ_PEDIDO VARCHAR2(61);
ALTER TABLE VORTA_VEN.PEDIDO ADD SEQUENCIAL_MOTIVO_CANCELAMENTO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD SEQUENCIAL_PEDIDO_ORIGEM NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD ID_LINK VARCHAR2(60);
ALTER TABLE VORTA_VEN.PEDIDO ADD ORDER_NUMBER_LINK VARCHAR2(60);
CREATE INDEX VORTA_VEN.IX_PEDIDO_EMPRESA_NUMERO_O2 ON VORTA_VEN.PEDIDO (CODIGO_EMPRESA, NUMERO_PEDIDO);

CREATE TABLE VORTA_VEN.MOTIVO_CANCELAMENTO (
  SEQUENCIAL_MOTIVO_CANCELAMENTO NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);

CREATE TABLE VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (
  ID_RETORNO_ROTEIRIZADOR_PEDIDO NUMBER NOT NULL PRIMARY KEY,
  ID_RETORNO_ROTEIRIZADOR        NUMBER,
  CODIGO_EMPRESA                 NUMBER,
  SEQUENCIAL_PEDIDO              NUMBER
);
CREATE INDEX VORTA_VEN.IX_RETORNO_ROTEIRIZADOR_PED_O2 ON VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA);

-- What each region or sales team may sell of a product on a day.
CREATE TABLE VORTA_VEN.DISPONIBILIDADE_VENDA (
  ID_DISPONIBILIDADE_VENDA       NUMBER NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA                 NUMBER,
  DATA                           DATE
);
CREATE INDEX VORTA_VEN.IX_DISPONIBILIDADE_VENDA_O2 ON VORTA_VEN.DISPONIBILIDADE_VENDA (CODIGO_EMPRESA, DATA);
CREATE TABLE VORTA_VEN.DISPONIBILIDADE_PRODUTO (
  ID_DISPONIBILIDADE_PRODUTO     NUMBER NOT NULL PRIMARY KEY,
  ID_DISPONIBILIDADE_VENDA       NUMBER NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER
);
CREATE INDEX VORTA_VEN.IX_DISPONIBILIDADE_PRODUTO_O2 ON VORTA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_VENDA);
CREATE TABLE VORTA_VEN.DISPONIBILIDADE_REGIAO (
  ID_DISPONIBILIDADE_PRODUTO     NUMBER NOT NULL,
  SEQUENCIAL_REGIAO_VENDA        NUMBER NOT NULL,
  QUANTIDADE_INICIAL             NUMBER,
  QUANTIDADE_REALOCADA           NUMBER,
  QUANTIDADE_VENDIDA             NUMBER
);
CREATE INDEX VORTA_VEN.IX_DISPONIBILIDADE_REGIAO_O2 ON VORTA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA);
CREATE TABLE VORTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA (
  ID_DISPONIBILIDADE_PRODUTO     NUMBER NOT NULL,
  ID_EQUIPE_VENDA                NUMBER NOT NULL,
  QUANTIDADE_INICIAL             NUMBER,
  QUANTIDADE_REALOCADA           NUMBER,
  QUANTIDADE_VENDIDA             NUMBER
);
CREATE INDEX VORTA_VEN.IX_DISPONIBILIDADE_EQUIPE_O2 ON VORTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA (ID_DISPONIBILIDADE_PRODUTO, ID_EQUIPE_VENDA);
-- Orders re-invoiced by a return's occurrence bulletin.
-- The order detail and the order item form: what an order and its items
-- carry beyond the list, and the tables their header, items, limits and
-- network distribution read.
-- ---------------------------------------------------------------------------
ALTER TABLE VORTA_VEN.PEDIDO ADD REVALIDAR_PEDIDO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD ID_SECAO_COMERCIAL NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD SEQUENCIAL_TABELA_PRECO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD DESCONTO_CONCEDIDO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD CONDICAO_DESCONTO_VALOR NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD CONDICAO_DESCONTO_ACRESCER NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD DATA_EMBARQUE DATE;
ALTER TABLE VORTA_VEN.PEDIDO ADD SEQUENCIAL_LOCAL_ENTREGA NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD OBS_CONT VARCHAR2(100);
ALTER TABLE VORTA_VEN.PEDIDO ADD NUMERO_RESERVADO_NOTA NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD SERIE_RESERVADO_NOTA VARCHAR2(3);
ALTER TABLE VORTA_VEN.PEDIDO ADD DISTRIBUICAO_REDE NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD QUANTIDADE_PREVISTA NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD SEQUENCIAL_PORTO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD CODIGO_CLIENTE_REMESSA NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD NOTA_DEVOLUCAO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD FORMA_PEDIDO VARCHAR2(2);
ALTER TABLE VORTA_VEN.PEDIDO ADD ORIGEM VARCHAR2(2);
ALTER TABLE VORTA_VEN.PEDIDO ADD COMISSAO NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD PEDIDO_PLATAFORMA NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD SEQUENCIAL_SETOR_VENDA NUMBER;
ALTER TABLE VORTA_VEN.PEDIDO ADD OBSERVACAO VARCHAR2(4000);
ALTER TABLE VORTA_VEN.PEDIDO ADD OBSERVACAO_CORPO_NOTA VARCHAR2(4000);
ALTER TABLE VORTA_VEN.PEDIDO ADD OBSERVACAO_PEDIDO VARCHAR2(4000);
ALTER TABLE VORTA_VEN.PEDIDO ADD OBSERVACAO_NOTA_REMESSA VARCHAR2(4000);
ALTER TABLE VORTA_VEN.PEDIDO ADD OBSERVACAO_CERTIFICADO VARCHAR2(4000);
ALTER TABLE VORTA_VEN.PEDIDO ADD OBSERVACAO_FRETE VARCHAR2(4000);
CREATE INDEX VORTA_VEN.IX_PEDIDO_SEQUENCIAL_PEDIDO_ORIGEM ON VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO_ORIGEM);

ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD VALOR_UNITARIO_MINIMO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD PESO_MINIMO_NEGOCIADO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD ACRESCIMO_FINANCEIRO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD DATA_VALIDADE DATE;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD PRECO_CUSTO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD PESO_MINIMO_EXPEDICAO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD COMISSAO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD PERMITE_CARREGAR_PRODUCAO_DIA NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD PESO_BRUTO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD SEQUENCIAL_PRODUTO_FATURAMENTO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD UNIDADE_MEDIDA_FATURAMENTO VARCHAR2(6);
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD QUANTIDADE_FATURAMENTO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD VALOR_UNITARIO_FATURAMENTO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD DESATIVAR_CONTRATO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD ID_ORDEM_VENDA NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD ID_DESTINO_ABATE NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD LIMITE_CREDITO_CLIENTE NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD CODIGO_ITEM_PEDIDO_CLIENTE NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD CODIGO_PRODUTO_CLIENTE VARCHAR2(30);
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD QUANTIDADE_AUXILIAR NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD OBSERVACAO VARCHAR2(4000);
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD NUMERO_DRAWNBACK VARCHAR2(30);
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD ID_CAMPANHA_FIFO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD SEQUENCIAL_TABELA_PRECO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PEDIDO ADD TRAVA_QTDE_ITEM_REFATURADO NUMBER;
CREATE INDEX VORTA_VEN.IX_ITEM_PEDIDO_SEQUENCIAL_PEDIDO_O1 ON VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO);

ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD CATEGORIA_DEFAULT NUMBER;
ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD PERMISSAO_EMPRESA NUMBER;
ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD FATURAMENTO_PRODUTO_FALTA NUMBER;
ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD GERAR_NOTA_REMESSA NUMBER;
ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD UTILIZA_NUMERACAO_NF_RESERVADA NUMBER;
ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD INFORMAR_QTDE_AUX_MOV_ESTOQUE NUMBER;
ALTER TABLE VORTA_VEN.CATEGORIA_PEDIDO ADD UTILIZA_COTA_ESTOQUE NUMBER;

ALTER TABLE VORTA_VEN.PARAMETROS ADD ALTERA_COMISSAO_ITEM_PEDIDO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD ITEM_PEDIDO_ABAIXO_TABELA NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD UTILIZA_ESTOQUE_RESERVADO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD BUSCA_ESPECIE_COBRANCA_VENDA NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD ID_ESPECIE_COBRANCA_PADRAO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD PED_EXIBIR_OBS_CORPO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD PED_EXIBIR_OBS_FATURAMENTO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD FILTRO_CATEGORIA_PEDIDO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD UTILIZA_FRETE_PEDIDO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD ATIVAR_CONTROLE_ANALI_CREDITO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD ALMOXARIFADO_PADRAO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD HABILITA_CRITERIO_FATURAMENTO NUMBER;
ALTER TABLE VORTA_VEN.PARAMETROS ADD BLOQUEIA_FORMA_EXPEDICAO NUMBER;

ALTER TABLE VORTA_VEN.TABELA_PRECO ADD TIPO_QTDE_NEGOCIADA VARCHAR2(1);
ALTER TABLE VORTA_VEN.TABELA_PRECO ADD CODIGO_INDICE NUMBER;
ALTER TABLE VORTA_VEN.TABELA_PRECO ADD ID_TIPO_TABELA NUMBER;
ALTER TABLE VORTA_VEN.TABELA_PRECO ADD PRECO_MINIMO_PERCENTUAL NUMBER;
ALTER TABLE VORTA_VEN.TABELA_PRECO ADD PRECO_MAXIMO_PERCENTUAL NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PRECO ADD PRECO_PROMOCAO NUMBER;
ALTER TABLE VORTA_VEN.ITEM_PRECO ADD VENDA_LIBERADA NUMBER;
CREATE INDEX VORTA_VEN.IX_ITEM_PRECO_TABELA_PRODUTO_O1 ON VORTA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO);

-- Commercial sections a client buys in, each with the client's price table.
CREATE TABLE VORTA_VEN.SECAO_COMERCIAL (
  ID_SECAO_COMERCIAL             NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100)
);
CREATE TABLE VORTA_VEN.SECAO_COMERCIAL_CLIENTE (
  ID_SECAO_COMERCIAL             NUMBER NOT NULL,
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  SEQUENCIAL_TABELA_PRECO        NUMBER
);
CREATE INDEX VORTA_VEN.IX_SECAO_COMERCIAL_CLIENTE_CLIENTE ON VORTA_VEN.SECAO_COMERCIAL_CLIENTE (CODIGO_CLIENTE);

-- Which companies, representatives and clients an order category serves.
CREATE TABLE VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA (
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER NOT NULL,
  CODIGO_EMPRESA                 NUMBER NOT NULL
);
CREATE TABLE VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER NOT NULL,
  CODIGO_REPRESENTANTE           NUMBER NOT NULL,
  "DEFAULT"                      NUMBER
);
CREATE INDEX VORTA_VEN.IX_CATEGORIA_PEDIDO_REPR_REPR ON VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (CODIGO_REPRESENTANTE);
CREATE TABLE VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE (
  SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER NOT NULL,
  CODIGO_CLIENTE                 NUMBER NOT NULL,
  "DEFAULT"                      NUMBER
);
CREATE INDEX VORTA_VEN.IX_CATEGORIA_PEDIDO_CLI_CLI ON VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE (CODIGO_CLIENTE);

-- Blocking and freeing of a price table; the latest row counts.
CREATE TABLE VORTA_VEN.OCORRENCIA_TABELA_PRECO (
  SEQUENCIAL_TABELA_PRECO        NUMBER NOT NULL,
  DATA                           DATE,
  SITUACAO                       VARCHAR2(1)
);
CREATE INDEX VORTA_VEN.IX_OCORRENCIA_TABELA_PRECO_TABELA ON VORTA_VEN.OCORRENCIA_TABELA_PRECO (SEQUENCIAL_TABELA_PRECO);

-- The instalments of a payment condition.
CREATE TABLE VORTA_VEN.PARCELA_CONDICAO (
  SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER NOT NULL,
  PARCELA                        NUMBER,
  DIAS                           NUMBER
);
CREATE INDEX VORTA_VEN.IX_PARCELA_CONDICAO_CONDICAO ON VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO);

-- Product lines a representative may sell, with the discount he may give.
CREATE TABLE VORTA_VEN.LINHA_REPRESENTANTE (
  SEQUENCIAL_LINHA               NUMBER NOT NULL,
  CODIGO_REPRESENTANTE           NUMBER NOT NULL,
  DESCONTO                       NUMBER
);
CREATE INDEX VORTA_VEN.IX_LINHA_REPRESENTANTE_REPR ON VORTA_VEN.LINHA_REPRESENTANTE (CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA);

CREATE TABLE VORTA_VEN.EQUIPE_VENDA_MEMBRO (
  ID_EQUIPE_VENDA                NUMBER NOT NULL,
  CODIGO_REPRESENTANTE           NUMBER NOT NULL
);
CREATE INDEX VORTA_VEN.IX_EQUIPE_VENDA_MEMBRO_REPR ON VORTA_VEN.EQUIPE_VENDA_MEMBRO (CODIGO_REPRESENTANTE);

-- Ports of origin of export orders.
CREATE TABLE VORTA_VEN.PORTO (
  SEQUENCIAL_PORTO               NUMBER NOT NULL PRIMARY KEY,
  DESCRICAO                      VARCHAR2(100),
  UF                             CHAR(2)
);

-- An order distributed over the stores of a client network: one row per
-- item, 50 store slots and the quantity of the item for each.
CREATE TABLE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE (
  ID_PEDIDO_DISTRIBUICAO_REDE    NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_ITEM_PEDIDO         NUMBER NOT NULL,
  CODIGO_CLIENTE_1 NUMBER, CODIGO_CLIENTE_2 NUMBER, CODIGO_CLIENTE_3 NUMBER,
  CODIGO_CLIENTE_4 NUMBER, CODIGO_CLIENTE_5 NUMBER, CODIGO_CLIENTE_6 NUMBER,
  CODIGO_CLIENTE_7 NUMBER, CODIGO_CLIENTE_8 NUMBER, CODIGO_CLIENTE_9 NUMBER,
  CODIGO_CLIENTE_10 NUMBER, CODIGO_CLIENTE_11 NUMBER, CODIGO_CLIENTE_12 NUMBER,
  CODIGO_CLIENTE_13 NUMBER, CODIGO_CLIENTE_14 NUMBER, CODIGO_CLIENTE_15 NUMBER,
  CODIGO_CLIENTE_16 NUMBER, CODIGO_CLIENTE_17 NUMBER, CODIGO_CLIENTE_18 NUMBER,
  CODIGO_CLIENTE_19 NUMBER, CODIGO_CLIENTE_20 NUMBER, CODIGO_CLIENTE_21 NUMBER,
  CODIGO_CLIENTE_22 NUMBER, CODIGO_CLIENTE_23 NUMBER, CODIGO_CLIENTE_24 NUMBER,
  CODIGO_CLIENTE_25 NUMBER, CODIGO_CLIENTE_26 NUMBER, CODIGO_CLIENTE_27 NUMBER,
  CODIGO_CLIENTE_28 NUMBER, CODIGO_CLIENTE_29 NUMBER, CODIGO_CLIENTE_30 NUMBER,
  CODIGO_CLIENTE_31 NUMBER, CODIGO_CLIENTE_32 NUMBER, CODIGO_CLIENTE_33 NUMBER,
  CODIGO_CLIENTE_34 NUMBER, CODIGO_CLIENTE_35 NUMBER, CODIGO_CLIENTE_36 NUMBER,
  CODIGO_CLIENTE_37 NUMBER, CODIGO_CLIENTE_38 NUMBER, CODIGO_CLIENTE_39 NUMBER,
  CODIGO_CLIENTE_40 NUMBER, CODIGO_CLIENTE_41 NUMBER, CODIGO_CLIENTE_42 NUMBER,
  CODIGO_CLIENTE_43 NUMBER, CODIGO_CLIENTE_44 NUMBER, CODIGO_CLIENTE_45 NUMBER,
  CODIGO_CLIENTE_46 NUMBER, CODIGO_CLIENTE_47 NUMBER, CODIGO_CLIENTE_48 NUMBER,
  CODIGO_CLIENTE_49 NUMBER, CODIGO_CLIENTE_50 NUMBER,
  QUANTIDADE_1 NUMBER, QUANTIDADE_2 NUMBER, QUANTIDADE_3 NUMBER, QUANTIDADE_4 NUMBER,
  QUANTIDADE_5 NUMBER, QUANTIDADE_6 NUMBER, QUANTIDADE_7 NUMBER, QUANTIDADE_8 NUMBER,
  QUANTIDADE_9 NUMBER, QUANTIDADE_10 NUMBER, QUANTIDADE_11 NUMBER, QUANTIDADE_12 NUMBER,
  QUANTIDADE_13 NUMBER, QUANTIDADE_14 NUMBER, QUANTIDADE_15 NUMBER, QUANTIDADE_16 NUMBER,
  QUANTIDADE_17 NUMBER, QUANTIDADE_18 NUMBER, QUANTIDADE_19 NUMBER, QUANTIDADE_20 NUMBER,
  QUANTIDADE_21 NUMBER, QUANTIDADE_22 NUMBER, QUANTIDADE_23 NUMBER, QUANTIDADE_24 NUMBER,
  QUANTIDADE_25 NUMBER, QUANTIDADE_26 NUMBER, QUANTIDADE_27 NUMBER, QUANTIDADE_28 NUMBER,
  QUANTIDADE_29 NUMBER, QUANTIDADE_30 NUMBER, QUANTIDADE_31 NUMBER, QUANTIDADE_32 NUMBER,
  QUANTIDADE_33 NUMBER, QUANTIDADE_34 NUMBER, QUANTIDADE_35 NUMBER, QUANTIDADE_36 NUMBER,
  QUANTIDADE_37 NUMBER, QUANTIDADE_38 NUMBER, QUANTIDADE_39 NUMBER, QUANTIDADE_40 NUMBER,
  QUANTIDADE_41 NUMBER, QUANTIDADE_42 NUMBER, QUANTIDADE_43 NUMBER, QUANTIDADE_44 NUMBER,
  QUANTIDADE_45 NUMBER, QUANTIDADE_46 NUMBER, QUANTIDADE_47 NUMBER, QUANTIDADE_48 NUMBER,
  QUANTIDADE_49 NUMBER, QUANTIDADE_50 NUMBER
);
CREATE SEQUENCE VORTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE START WITH 1 INCREMENT BY 1;
CREATE INDEX VORTA_VEN.IX_PEDIDO_DISTRIBUICAO_REDE_ITEM ON VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE (SEQUENCIAL_ITEM_PEDIDO);

-- Who may ask for a credit analysis.
CREATE TABLE VORTA_VEN.PERMISSAO_ANALISE_CREDITO (
  USUARIO                        VARCHAR2(30) NOT NULL,
  CODIGO_EMPRESA                 NUMBER,
  SOLICITAR_CREDITO              NUMBER
);

-- Orders re-invoiced from an occurrence bulletin.
CREATE TABLE VORTA_VEN.BOLETIM_PEDIDO_REFATURADO (
  ID_BOLETIM_OCORRENCIA_DEV      NUMBER NOT NULL,
  SEQUENCIAL_PEDIDO              NUMBER NOT NULL
);
CREATE INDEX VORTA_VEN.IX_BOLETIM_PEDIDO_REFAT_PEDIDO ON VORTA_VEN.BOLETIM_PEDIDO_REFATURADO (SEQUENCIAL_PEDIDO);
ALTER TABLE VORTA_VEN.BOLETIM_OCORRENCIA_DEV ADD PENDENTE_REFATURAMENTO NUMBER;

-- Grouped orders: an order made by grouping others, and their items.
CREATE TABLE VORTA_VEN.DISTRIBUICAO_PEDIDO (
  ID_DISTRIBUICAO_PEDIDO         NUMBER NOT NULL PRIMARY KEY,
  SEQUENCIAL_PEDIDO              NUMBER
);
CREATE INDEX VORTA_VEN.IX_DISTRIBUICAO_PEDIDO_PEDIDO ON VORTA_VEN.DISTRIBUICAO_PEDIDO (SEQUENCIAL_PEDIDO);
CREATE TABLE VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO (
  ID_ITEM_DISTRIBUICAO_PEDIDO    NUMBER NOT NULL PRIMARY KEY,
  ID_DISTRIBUICAO_PEDIDO         NUMBER,
  SEQUENCIAL_PEDIDO              NUMBER
);
CREATE INDEX VORTA_VEN.IX_ITEM_DISTRIBUICAO_PEDIDO_PED ON VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO (SEQUENCIAL_PEDIDO);

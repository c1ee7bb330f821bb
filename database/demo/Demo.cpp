/*
 * Builds a demonstration plant in a new database file. BuildDemoDatabase loads the schema, then in
 * one transaction runs the SQL scripts of base rows, has InsertDemoRomaneios turn a C++ table into
 * romaneios, orders, items and boxes, and adds the branch's price rows, the document settings and
 * the demo user. Scripts and C++ code refer to each other by fixed numbers (companies 1 and 2,
 * clients 11 to 13, products 1 to 3), so the steps must keep their order and a number changed in
 * one place must be changed in the others.
 */
#include "database/demo/Demo.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "database/Schema.h"
#include "database/Users.h"
#include "database/packages/AllPackages.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"

namespace vorta {

namespace {

// Rows of the demo. Flags follow a plain installation: audit log on (0 turns
// it on), national currency 1, Brazil 1058, pre-printed forms controlled.
constexpr const char* kDemoRows = R"sql(
INSERT INTO VORTA.PARAMETERS (NAME, VALUE) VALUES ('Demonstracao', NULL);
INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL,
  CONTROLA_FORMULARIO, CALCULO_FATURAMENTO, CALCULO_MORA, CALCULO_MULTA, FORMA_FATURAMENTO,
  UTILIZA_LIBERACAO_ROMANEIO, PLANO_CONTAS_UNIFICADO, UTILIZA_EMPRESA_LOCAL, TABELA_PAUTA,
  MASCARA_CNPJ, MASCARA_CPF, VALIDAR_CNPJ_CPF, UTILIZA_REPLICACAO_DADOS, UTILIZA_ACADEMICO,
  UTILIZA_EXPORTACAO, ATIVA_NOTA_ENTRADA_UNIFICADA, GERAR_TITULO_FRETE_CTRC,
  INSERE_TITULO_AUTOMATICO_NF, CODIGO_COOPERATIVA, EMITENTE_DEFAULT)
  VALUES (0, 1058, 1, 0, 'METODO_A', 'METODO_C', 'METODO_C', 'R', 0, 0, 0, 0,
  '99.999.999/9999-99', '999.999.999-99', 1, 0, 0, 0, 1, 0, 0, 0, 0);
INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ,
  INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, RAMO_ATIVIDADE)
  VALUES (1, 'Frigorífico Modelo Ltda', 'Frigorífico Modelo', '11.222.333/0001-81',
  '123456789', 'Rodovia BR 050, km 10', 'S/N', 'Distrito Industrial', 'Uberaba', 'MG',
  '38000-000', '(34) 3333-0000', 'FRIG');
INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,
  REMETENTE_DEFAULT) VALUES (1, 'Financeiro', 'financeiro@frigorificomodelo.com.br');
INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO,
  REMETENTE_DEFAULT) VALUES (2, 'Compras', 'compras@frigorificomodelo.com.br');
)sql";

// Invoicing: sales parameters, clients, a carrier, products, and romaneios
// of today in each state of the invoicing list: 1 pending (no seal), 2 ready,
// 3 ready and grouping 4, 5 invoiced and 6 with its notes authorised (both
// invoiced by the stand-in below). Dates follow the day the demo is built,
// so that the list's "Hoje" shows them.
constexpr const char* kInvoicingRows = R"sql(
UPDATE VORTA_FIS.EMPRESA SET CGC = CNPJ, ID_PAIS = 1 WHERE CODIGO_EMPRESA = 1;
INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, 55, 'Brasil');
INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, DISTRIBUICAO_VAZODAZO, CONFERIR_PESAGEM,
  FECHAMENTO_FRETE_FATURAMENTO, PESO_MAXIMO_BALANCAO, PESO_MINIMO_BALANCAO, PESO_MEDIO_GANCHO,
  PESO_MEDIO_PALLET, DESABILITAR_PESAGEM_BALANCAO, PERMITE_PESAGEM_MULT_ROMANEIO,
  PESQUISA_AUTOMATICA_ROMANEIO, INCLUIR_LINHA_DIGITAVEL_DANFE, ATIVAR_CONTROLE_DT_FATURAMENTO,
  EXPEDICAO_MANUAL_SIMPLIFICADA, TIPO_NOME_CLIENTE, VERSAO_XML_NFE, HORA_SAIDA_FATURAMENTO,
  ATIVAR_INTEGRACAO_MULTI_CTE, UTILIZA_MONITORAMENTO_VIAGEM, IDENTIFICACAO_AMBIENTE_NFE,
  UTILIZA_NFE, TIPO_EMISSOR, SEQUENCIAL_TRANSPORTADORA, SERIE, UTILIZA_SELO_FISCAL) VALUES
  (1, 'N', 0, 0, 50, 50, 1.2, 25, 1, 0, 0, 0, 0, 0, 'R', '4.00', 0, 0, 0, 2, 1, 1, 1, '1', 0);
INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MG', 'Minas Gerais',
  'SE');
INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('SP', 'São Paulo', 'SE');
INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('GO', 'Goiás', 'CO');
INSERT INTO VORTA_VEN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (1,
  'Triângulo Mineiro');
INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,
  OPERACAO, SERIE, ESPECIE, CONSULTA_SIT_CLIENTE_SEFAZ, GERA_DOC_SEM_VALIDADE_FISCAL,
  OBRIGA_CONFERENCIA_PESAGEM) VALUES (1, 'Venda Mercado Interno', 1, 'V', '1', 'NF', 0, 0, 0);
INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1,
  'Boleto Bancário', 'CO');
INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2,
  'Duplicata', 'CA');
INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, NUMERO_BOLETO, TIPO_NUMERACAO_BOLETO,
  SEQUENCIAL_CONTA_CORRENTE) VALUES (237, 'Banco Modelo', 0, 'C', 1);
INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)
  VALUES (1, 237, '0123', 'Uberaba Centro');
INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,
  SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO,
  NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG) VALUES (1, 237, 1,
  1, '45678', '9', 'Cobrança', 120, 1, 1000, 1, 50);
INSERT INTO VORTA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE,
  ID_ESPECIE_COBRANCA, CODIGO_EMPRESA) VALUES (1, 1, 1);
INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,
  SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 1, 1, 1);
INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,
  CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, TOTAL_DIAS) VALUES (1, '28', '28 dias', 28);
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE) VALUES (11, 11, 'Casa de Carnes Central Ltda', '04.252.011/0001-10', 'C', 1,
  'Uberaba');
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE) VALUES (12, 12, 'Supermercado Bom Preço S/A', '33.000.167/0001-01', 'C', 1,
  'São Paulo');
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE) VALUES (13, 13, 'Açougue Boi Gordo ME', '60.701.190/0001-04', 'C', 1,
  'Goiânia');
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE) VALUES (21, 21, 'Transportes Rodovia Ltda', '07.526.557/0001-00', 'T', 1,
  'Uberaba');
INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC,
  CIDADE, UF, SEQUENCIAL_REGIAO_VENDA) VALUES (11, 11, 'Casa de Carnes Central Ltda',
  'Casa de Carnes Central', '04.252.011/0001-10', 'Uberaba', 'MG', 1);
INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC,
  CIDADE, UF, SEQUENCIAL_REGIAO_VENDA) VALUES (12, 12, 'Supermercado Bom Preço S/A',
  'Bom Preço', '33.000.167/0001-01', 'São Paulo', 'SP', 1);
INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC,
  CIDADE, UF, SEQUENCIAL_REGIAO_VENDA) VALUES (13, 13, 'Açougue Boi Gordo ME', 'Boi Gordo',
  '60.701.190/0001-04', 'Goiânia', 'GO', 1);
INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA,
  ID_ENTIDADE, RAZAO_SOCIAL, CGC, GERA_MDFE_AUTOMATICO, GERAR_CONHECIMENTO_TRANSPORTE,
  GERA_CTE) VALUES (1, 21, 21, 'Transportes Rodovia Ltda', '07.526.557/0001-00', 0, 1, 0);
INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (1, 'Traseiro bovino');
INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (2, 'Dianteiro bovino');
INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (3, 'Costela bovina');
-- Products are shipped in boxes of about 25 kg; a box's packaging weighs
-- PESO_EMBALAGEM, which a closing adds to the net weight for the gross.
INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
  DESCRICAO_FATURAMENTO, CODIGO_MATERIAL, UNIDADE, PESO_LIQUIDO, PESO_EMBALAGEM,
  LOCAL_EMBARQUE, SEQUENCIAL_GRUPO_ICMS) VALUES (1, 101, 'Traseiro Bovino',
  'CARNE BOVINA TRASEIRO', 1, 'KG', 1, 0.6, 2, 1);
INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
  DESCRICAO_FATURAMENTO, CODIGO_MATERIAL, UNIDADE, PESO_LIQUIDO, PESO_EMBALAGEM,
  LOCAL_EMBARQUE, SEQUENCIAL_GRUPO_ICMS) VALUES (2, 102, 'Dianteiro Bovino',
  'CARNE BOVINA DIANTEIRO', 2, 'KG', 1, 0.6, 2, 1);
INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
  DESCRICAO_FATURAMENTO, CODIGO_MATERIAL, UNIDADE, PESO_LIQUIDO, PESO_EMBALAGEM,
  LOCAL_EMBARQUE, SEQUENCIAL_GRUPO_ICMS) VALUES (3, 103, 'Costela Bovina',
  'CARNE BOVINA COSTELA', 3, 'KG', 1, 0.4, 1, 1);
-- The ICMS of the beef group for sales of the home market: inside the
-- plant's region (Minas Gerais, São Paulo) and to the Centre-West (Goiás).
INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,
  SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS,
  CALCULA_ICMSST_RETIDO_ANT, CODIGO_NATUREZA_OPERACAO) VALUES (1, 1, 1, 'SE', '000', 18, 0,
  '5101');
INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,
  SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS,
  CALCULA_ICMSST_RETIDO_ANT, CODIGO_NATUREZA_OPERACAO) VALUES (2, 1, 1, 'CO', '000', 12, 0,
  '6101');
-- The fiscal price list (pauta) that prices the notes of a wholesaler's
-- romaneio, whose orders carry no prices of their own.
INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,
  TIPO_PRECO, CANCELADO, CODIGO_EMPRESA) VALUES (1, 'Pauta fiscal', 1, 'UN', 0, 1);
INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 1, 21.9);
INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO) VALUES (2, 1, 2, 17.8);
INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO) VALUES (3, 1, 3, 16.2);
UPDATE VORTA.CONFIG_VORTA SET TABELA_PAUTA = 1;
INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,
  CTE_PERMITIR_FATURAR, LIBERA_CARREGAMENTO_DIVERGENTE, ALTERAR_NOTA_SAIDA, CANCELAR_PEDIDO,
  PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (1, 'Usuário de demonstração', 'DEMO', 1, 1, 1, 1, 0);
-- Credit of the clients: the romaneio detail checks item increases against it.
UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET TOLERANCIA = 10, BLOQUEIO_POR_LIMITE = 1;
UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 80000, BLOQUEIO_LIMITE = 1,
  LIMITE_PEDIDO = 40000, TIPO_LIMITE_PEDIDO = DECODE(CODIGO_CLIENTE, 13, 'D', 'P');
)sql";

// Shipping: freight modalities, delivery sector, cities with their postal
// codes, the fleet with its default crew, freight prices and cargo natures,
// so that the romaneio detail, the romaneio tab and freight generation have
// something to look up.
constexpr const char* kShippingRows = R"sql(
INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO,
  VERSAO_XML_NFE) VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)', '4.00');
INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO,
  VERSAO_XML_NFE) VALUES (1, 'Contratação do Frete por conta do Destinatário (FOB)', '4.00');
INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO,
  VERSAO_XML_NFE) VALUES (2, 'Contratação do Frete por conta de Terceiros', '4.00');
INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO,
  VERSAO_XML_NFE) VALUES (3, 'Transporte Próprio por conta do Remetente', '4.00');
INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO,
  VERSAO_XML_NFE) VALUES (4, 'Transporte Próprio por conta do Destinatário', '4.00');
INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO,
  VERSAO_XML_NFE) VALUES (9, 'Sem Ocorrência de Transporte', '4.00');
INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG',
  'Quilograma');
UPDATE VORTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG';
INSERT INTO VORTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, DESCRICAO, CODIGO_SETOR_ENTREGA)
  VALUES (1, 'Expedição Câmara Fria', 1);
INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3170107, 'Uberaba', 'MG');
INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3550308, 'São Paulo', 'SP');
INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (5208707, 'Goiânia', 'GO');
INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38010-000', 3170107);
INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01310-100', 3550308);
INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('74015-010', 5208707);
UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'Rua Artur Machado', BAIRRO = 'Centro', CEP =
  '38010-000', TELEFONE = '(34) 3312-1010' WHERE CODIGO_CLIENTE = 11;
UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'Avenida Paulista', BAIRRO = 'Bela Vista', CEP =
  '01310-100', TELEFONE = '(11) 3251-2020' WHERE CODIGO_CLIENTE = 12;
UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'Avenida Anhanguera', BAIRRO = 'Setor Central',
  CEP = '74015-010', TELEFONE = '(62) 3224-3030' WHERE CODIGO_CLIENTE = 13;
UPDATE VORTA_VEN.ENTIDADE SET UF = 'MG', CEP = '38010-000', BAIRRO = 'Centro', ENDERECO =
  'Rua Artur Machado' WHERE ID_ENTIDADE = 11;
UPDATE VORTA_VEN.ENTIDADE SET UF = 'SP', CEP = '01310-100', BAIRRO = 'Bela Vista',
  ENDERECO = 'Avenida Paulista' WHERE ID_ENTIDADE = 12;
UPDATE VORTA_VEN.ENTIDADE SET UF = 'GO', CEP = '74015-010', BAIRRO = 'Setor Central',
  ENDERECO = 'Avenida Anhanguera' WHERE ID_ENTIDADE = 13;
UPDATE VORTA_VEN.ENTIDADE SET UF = 'MG', CEP = '38010-000' WHERE ID_ENTIDADE = 21;
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE, UF) VALUES (31, 31, 'José Carlos da Silva', '529.982.247-25', 'F', 1,
  'Uberaba', 'MG');
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE, UF) VALUES (32, 32, 'Antônio Pereira Souza', '111.444.777-35', 'F', 1,
  'Uberaba', 'MG');
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, TIPO_ENTIDADE,
  ATIVA, CIDADE, UF) VALUES (33, 33, 'Marcos Vinícius Rocha', '123.456.789-09', 'F', 1,
  'Uberaba', 'MG');
INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, CNH) VALUES (31, 31,
  'José Carlos da Silva', '04512378901');
INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES (32, 32,
  'Antônio Pereira Souza');
INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES (33, 33,
  'Marcos Vinícius Rocha');
INSERT INTO VORTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO, PESO_MAXIMO_FROTA_BALANCAO,
  PESO_MINIMO_FROTA_BALANCAO) VALUES (1, 'Caminhão frigorífico', 80, 80);
INSERT INTO VORTA_FRO.MARCA (CODIGO_MARCA, DESCRICAO) VALUES (1, 'Volvo');
INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, UF_PLACA, ID_TIPO_FROTA,
  CAPACIDADE_CARGA, TARA, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_MARCA, RNTRC, CONDICAO) VALUES
  (1, 'Caminhão baú frigorífico', 'MG', 1, 14000, 9800, 'A', 'BRA2E19', 1, '012345678', 'P');
INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, UF_PLACA, ID_TIPO_FROTA,
  CAPACIDADE_CARGA, TARA, ATIVO_INATIVO, NUMERO_PLACA, CODIGO_MARCA, RNTRC, CONDICAO) VALUES
  (2, 'Carreta frigorífica', 'MG', 1, 27000, 15500, 'A', 'GHJ3K45', 1, '087654321', 'T');
INSERT INTO VORTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_MOTORISTA,
  CODIGO_ENTREGADOR) VALUES (1, 31, 32);
INSERT INTO VORTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_MOTORISTA) VALUES
  (2, 33);
-- Freight prices of the plant's own freight documents: a kilogram's
-- (PRECO) and a tonne's (VALOR_FRETE, what a document charges).
INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, CIDADE_DESTINO,
  UF_DESTINO, PRECO, VALOR_FRETE, VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE) VALUES (1, 1,
  'Uberaba', 'MG', 0.08, 80, 0, 'Uberaba - entrega urbana', 1);
INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, CIDADE_DESTINO,
  UF_DESTINO, PRECO, VALOR_FRETE, VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE) VALUES (2, 1,
  'São Paulo', 'SP', 0.32, 320, 45.6, 'São Paulo - capital', 1);
INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, CIDADE_DESTINO,
  UF_DESTINO, PRECO, VALOR_FRETE, VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE) VALUES (3, 1,
  'Goiânia', 'GO', 0.27, 270, 31.2, 'Goiânia - capital', 1);
INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SEQUENCIAL_TRANSPORTADORA, DESCRICAO,
  SITUACAO, ID_ENTIDADE_EMITENTE, SALDO) VALUES (1, 1, 'Contrato de fretes do mês', 'A', 21,
  50000);
INSERT INTO VORTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO,
  INCLUI_TITULO_PAGAR) VALUES (1, 'Carne bovina resfriada', 'A', 0);
INSERT INTO VORTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO,
  INCLUI_TITULO_PAGAR) VALUES (2, 'Miúdos bovinos congelados', 'A', 0);
-- The plant issues the freight documents of its invoiced notes, sending
-- the goods itself: its own entity is their sender.
UPDATE VORTA.CONFIG_VORTA SET EXPORTACAO_FRETE = 1;
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, CPF_CNPJ,
  TIPO_ENTIDADE, ATIVA, ENDERECO, CIDADE, UF, CEP) VALUES (1, 1, 'Frigorífico Modelo Ltda',
  '11.222.333/0001-81', '11.222.333/0001-81', 'J', 1, 'Rodovia BR 050, km 10', 'Uberaba',
  'MG', '38000-000');
-- Freight: the demo user closes freights; the truck's fleet, the sector 320 km away
-- and the carrier's table for it; payment components, toll voucher kinds
-- and two postcodes.
UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 1 WHERE USERNAME = 'DEMO';
UPDATE VORTA_FRO.TIPO_FROTA SET CAPACIDADE_KG = 14000 WHERE ID_TIPO_FROTA = 1;
UPDATE VORTA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 1 WHERE CODIGO_EQUIPAMENTO = 1;
UPDATE VORTA_VEN.SETOR_ENTREGA SET DISTANCIA_KM = 320 WHERE ID_SETOR_ENTREGA = 1;
INSERT INTO VORTA_VEN.TRANSPORTADORA_FRETE_VENDA (CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA,
  ID_CALCULO_FRETE, UTILIZA_DESPESAS_PEDAGIO, PERMITE_ALTERAR_PEDAGIO, VALOR_PEDAGIO) VALUES
  (1, 1, 1, 1, 1, 85);
INSERT INTO VORTA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, ID_PRECO_FRETE_DESTINO) VALUES (1, 1);
INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO (ID_PRECO_FRETE_DESTINO, DESCRICAO) VALUES (1,
  'Minas Gerais');
INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM,
  ID_PRECO_FRETE_DESTINO, ID_SETOR_ENTREGA, TIPO_VALOR) VALUES (1, 1, 1, 'P');
INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_FROTA,
  ID_PRECO_FRETE_DESTINO_ITEM, TIPO_FROTA, VALOR) VALUES (1, 1, 1, 0.18);
INSERT INTO VORTA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_FAIXA_KM,
  ID_PRECO_FRETE_DESTINO_FROTA, FAIXA_KM_INICIAL, FAIXA_KM_FINAL) VALUES (1, 1, 0, 1000);
INSERT INTO VORTA_FIS.TIPO_COMPONENTE_FRETE (CODIGO, DESCRICAO) VALUES ('01', 'Frete');
INSERT INTO VORTA_FIS.TIPO_COMPONENTE_FRETE (CODIGO, DESCRICAO) VALUES ('02', 'Pedágio');
INSERT INTO VORTA_FIS.TIPO_COMPONENTE_FRETE (CODIGO, DESCRICAO) VALUES ('99', 'Outros');
INSERT INTO VORTA_FIS.TIPO_VALE_PEDAGIO (CODIGO, DESCRICAO) VALUES ('01', 'Cartão');
INSERT INTO VORTA_FIS.COMBINACAO_VEICULAR (CODIGO, DESCRICAO) VALUES ('01', 'Caminhão');
INSERT INTO VORTA_FIN.CEP (CEP, LOGRADOURO) VALUES ('79002000', 'Rua 14 de Julho');
INSERT INTO VORTA_FIN.CEP (CEP, LOGRADOURO) VALUES ('38010000', 'Avenida Leopoldino');
)sql";

// An order item of :KG kilograms in boxes of about 25 kg, shipped (:X 1)
// or still to be expedited (:X 0). Its gross weight is what a closing
// computes: the net weight plus the packaging of each box.
constexpr const char* kItemPedido = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
  SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,
  QUANTIDADE_PESO_BRUTO, QUANTIDADE_FATURAR, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE,
  TIPO_UNIDADE_MEDIDA)
  SELECT :I, :P, :PR, :KG, :X * ROUND(:KG / 25), :X * :KG,
  :X * (:KG + ROUND(:KG / 25) * NVL(PESO_EMBALAGEM, 0)), :X * :KG, :U, :X, 'B', 'K'
  FROM VORTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :PR)sql";

// Romaneio number, plate (empty: pending), master (0: none), then its
// orders: number, client, charge kind, and two items (product, kg, price).
struct DemoPedido {
  // numero becomes the key of the order, and 5000 + numero its NUMERO_PEDIDO: order 3 carries
  // 5003. cliente is one of the clients 11 to 13 and especie one of the charge kinds 1 (boleto)
  // and 2 (duplicata), all inserted by kInvoicingRows.
  int numero, cliente, especie;
  // One of the products 1 to 3 of kInvoicingRows. kItemPedido selects from PRODUTO by this number,
  // so a product that is not there would insert no item and raise no error.
  int produto1;
  // Net kilograms and unit price. Boxes and gross weight follow from the kilograms: 850.4 kg of
  // product 1 gives ROUND(850.4 / 25) = 34 boxes, and with 0.6 kg of packaging each a gross weight
  // of 850.4 + 34 * 0.6 = 870.8 kg.
  double peso1, preco1;
  // The second item is not optional: the loop that inserts the items takes two from every order
  // and has no test for an empty one.
  int produto2;
  double peso2, preco2;
};
struct DemoRomaneio {
  // Key of the romaneio. It also sets the minute of its DATA, so the romaneios of the day sort by
  // number.
  int numero;
  // Must point to a string and never be null, because the insert looks at its first character. A
  // plate also gives the romaneio a seal, "L-2" for number 2; an empty plate leaves the seal empty
  // too.
  const char* placa;
  // 0 is written as NULL. A master stands earlier in the list, so its row exists when the grouped
  // romaneio is inserted: 4 points to 3, and both carry the same plate.
  int mestre;
  // In loading order: the position in this list, counted from 1, becomes ORDEM_CARREGAMENTO.
  std::vector<DemoPedido> pedidos;
};

// The romaneios of company 1, numbered 1 to 8, with orders 1 to 10. Other places repeat these
// numbers as literals: kRomaneiosAbertos changes romaneios 7 and 8 and orders 8 and 9,
// InsertDemoLotes reads romaneio 8, InsertDemoFilial goes on with orders 11 to 13, and
// InsertDemoRomaneios invoices 5 and 6 and moves the sequences past 8 and 13. A romaneio or order
// added here means going through all of them.
const std::vector<DemoRomaneio>& DemoRomaneios() {
  // Built on the first call and kept until the process ends, so the reference handed out stays
  // valid.
  static const std::vector<DemoRomaneio> romaneios = {
      {1, "", 0, {{1, 11, 1, 1, 850.4, 21.9, 2, 620.25, 17.5}}},
      {2,
       "QWE4R56",
       0,
       {{2, 12, 1, 1, 1200, 22.1, 3, 310.8, 15.9}, {3, 13, 2, 2, 540.6, 17.8, 3, 200, 16.2}}},
      {3, "ASD7F89", 0, {{4, 11, 1, 1, 400, 21.9, 2, 380.5, 17.5}}},
      {4, "ASD7F89", 3, {{5, 13, 2, 3, 260.4, 16.2, 2, 199.9, 17.8}}},
      {5, "ZXC1V23", 0, {{6, 12, 1, 1, 980, 22.1, 2, 455.35, 17.5}}},
      {6, "RTY4U56", 0, {{7, 11, 2, 3, 150, 15.9, 1, 300.7, 21.9}}},
      {7,
       "BRA2E19",
       0,
       {{8, 11, 1, 1, 1320.5, 21.9, 3, 415.2, 15.9}, {9, 12, 1, 2, 980.75, 17.5, 1, 640, 22.1}}},
      {8, "GHJ3K45", 0, {{10, 13, 1, 1, 700, 21.9, 2, 520, 17.8}}},
  };
  return romaneios;
}

// Runs after the general insert, which gave romaneios 7 and 8 the seals L-7 and L-8 because they
// have plates; clearing the seal is what makes them pending again. The vehicles agree with those
// plates: equipment 1 is BRA2E19 and equipment 2 is GHJ3K45, each with the driver
// PARAMETRO_EQUIPAMENTO names for it. For orders 8 and 9 only the EXPEDIDO flag of the items goes
// back to 0; their shipped boxes and weights stay as inserted.
constexpr const char* kRomaneiosAbertos = R"sql(
UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = NULL, CODIGO_VEICULO = 1, CODIGO_MOTORISTA =
  31, CODIGO_ENTREGADOR = 32, ID_SETOR_ENTREGA = 1, ID_CTE_PEDIDO = 1, OBSERVACOES =
  'Carregado: informar o lacre e fechar' WHERE SEQUENCIAL_ROMANEIO = 7;
UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO IN (8, 9);
UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = NULL, DISTRIBUIR = 'C', CODIGO_VEICULO = 2,
  CODIGO_MOTORISTA = 33, ID_CTE_PEDIDO = 1, OBSERVACOES = 'Atacadista: distribuir em notas antes de faturar'
  WHERE SEQUENCIAL_ROMANEIO = 8;
)sql";

// The branch works by the simplified manual expedition, so the invoicing
// screen opened on it (--company 2) shows the expedition and romaneio tabs:
// order 11 waits to be expedited, 12 and 13 are expedited and wait for a
// romaneio. Returns the last order item number used.
int InsertDemoFilial(Connection& connection, int item) {
  // The branch shares the CNPJ root of company 1 and differs in the establishment number, 0002
  // instead of 0001. CNPJ and CGC are both written here, whereas company 1 gets its CGC from an
  // update at the head of kInvoicingRows; that update names company 1 and would not reach this
  // row. ID_PAIS 1 is the country the same script inserts.
  connection.Run(
      R"sql(
INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, CGC,
  INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, RAMO_ATIVIDADE,
  ID_PAIS) VALUES (2, 'Frigorífico Modelo Ltda - Filial Goiânia', 'Frigorífico Modelo GO',
  '11.222.333/0002-62', '11.222.333/0002-62', '987654321', 'Rodovia GO 060, km 5', 'S/N',
  'Setor Industrial', 'Goiânia', 'GO', '74000-000', '(62) 3333-0000', 'FRIG', 1))sql");
  // Repeats the parameters of company 1 with two different values: EXPEDICAO_MANUAL_SIMPLIFICADA
  // is 1 instead of 0, which is what brings up the expedition tabs, and TIPO_NOME_CLIENTE is 'F'
  // instead of 'R'. The columns from FRETE_PADRAO on are set for the branch only.
  // DIAS_MAXIMO_ENTREGA is filled in later by kPedidoFilialRows, which updates this row and so has
  // to run after it.
  connection.Run(
      R"sql(
INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, DISTRIBUICAO_VAZODAZO, CONFERIR_PESAGEM,
  FECHAMENTO_FRETE_FATURAMENTO, PESO_MAXIMO_BALANCAO, PESO_MINIMO_BALANCAO,
  PESO_MEDIO_GANCHO, PESO_MEDIO_PALLET, DESABILITAR_PESAGEM_BALANCAO,
  PERMITE_PESAGEM_MULT_ROMANEIO, PESQUISA_AUTOMATICA_ROMANEIO,
  INCLUIR_LINHA_DIGITAVEL_DANFE, ATIVAR_CONTROLE_DT_FATURAMENTO,
  EXPEDICAO_MANUAL_SIMPLIFICADA, TIPO_NOME_CLIENTE, VERSAO_XML_NFE,
  HORA_SAIDA_FATURAMENTO, ATIVAR_INTEGRACAO_MULTI_CTE, UTILIZA_MONITORAMENTO_VIAGEM,
  IDENTIFICACAO_AMBIENTE_NFE, UTILIZA_NFE, TIPO_EMISSOR, SEQUENCIAL_TRANSPORTADORA, SERIE,
  UTILIZA_SELO_FISCAL, FRETE_PADRAO, UTILIZA_ORDEM_ENTREGA, VALIDA_CLIENTE_DEV_ROMANEIO,
  VALIDAR_TIPO_FRETE_ROMANEIO) VALUES (2, 'N', 0, 0, 50, 50, 1.2, 25, 1, 0, 0, 0, 0, 1,
  'F', '4.00', 0, 0, 0, 2, 1, 1, 1, '1', 0, '0', 0, 0, 0))sql");
  // Like DemoPedido, but with the expedited flag in place of the charge kind, which is 1 for all
  // the branch's orders.
  struct Pedido {
    int numero, cliente;
    bool expedido;
    int produto1;
    double peso1, preco1;
    int produto2;
    double peso2, preco2;
  };
  // The order numbers go on from the 10 of DemoRomaneios. The last one, 13, is also the count by
  // which InsertDemoRomaneios advances SQ_PEDIDO, so an order added here must raise that number as
  // well.
  for (const Pedido& p : {Pedido{11, 13, false, 1, 900, 21.9, 2, 450.5, 17.5},
                          Pedido{12, 11, true, 3, 380.2, 15.9, 1, 610, 21.9},
                          Pedido{13, 12, true, 2, 1150.8, 17.5, 3, 295.4, 15.9}}) {
    // The flag is bound as 0 or 1 because it goes straight into the numeric EXPEDIDO column.
    BindValues pedido{
        {"P", Variant(p.numero)}, {"C", Variant(p.cliente)}, {"X", Variant(p.expedido ? 1 : 0)}};
    // The insert names no SEQUENCIAL_ROMANEIO, so the column stays empty and the orders are still
    // free to be put on a romaneio. They are issued today for delivery in two days, within the 7
    // days that kPedidoFilialRows allows the branch.
    connection.Run(
        R"sql(
INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
  CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA,
  SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_REGIAO_VENDA,
  DATA_EMISSAO, DATA_ENTREGA, SITUACAO, MERCADO, EXPEDIDO, REENTREGA,
  CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, DESPESA_ADICIONAL) VALUES (:P, 5000 + :P, 2,
  :C, 1, 1, 1, 1, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 2, 'A', 'I', :X, 0, 0, 0, 0))sql",
        pedido);
    // Turns the two item groups of the order into one loop. Both tuples must have the same type
    // (int, double, double), or the list in braces has no single element type and does not
    // compile.
    for (auto [produto, peso, preco] :
         {std::tuple{p.produto1, p.peso1, p.preco1}, std::tuple{p.produto2, p.peso2, p.preco2}}) {
      // X multiplies the shipped quantities in kItemPedido. The first item of order 11 has X 0:
      // QUANTIDADE is 900 while boxes, net and gross weight are 0. The first of order 12 has X 1:
      // 380.2 kg give ROUND(15.208) = 15 boxes, and with 0.4 kg of packaging each a gross weight
      // of 386.2 kg.
      BindValues linha{{"I", Variant(++item)},   {"P", Variant(p.numero)},
                       {"PR", Variant(produto)}, {"KG", Variant(peso)},
                       {"U", Variant(preco)},    {"X", Variant(p.expedido ? 1 : 0)}};
      // An order still to be expedited has nothing shipped yet: the clerk
      // types the units and kilograms on the expedition tab.
      connection.Run(kItemPedido, linha);
    }
  }
  // The caller passes in 20, the items of the ten orders of company 1; three orders with two items
  // each bring it to 26.
  return item;
}

// The boxes weighed into romaneio 8, which notes of the wholesaler's
// customers take as they are generated: each item's units shipped in boxes
// whose net weights add up to the item's, each box with its packaging.
// Returns the number of boxes.
int InsertDemoLotes(Connection& connection) {
  // Reads back what kItemPedido computed instead of computing the boxes again, so the rows written
  // below agree with the items' own box counts. The columns are used by position: item, product,
  // boxes, net weight, packaging of one box. The ORDER BY fixes the numbering: romaneio 8 holds
  // order 10 alone, whose item 19 takes boxes 1 to 28 and item 20 boxes 29 to 49.
  StatementResult itens = connection.Run(
      R"sql(
SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE_EXPEDIDO,
  I.QUANTIDADE_PESO, NVL(P.PESO_EMBALAGEM, 0) FROM VORTA_VEN.ITEM_PEDIDO I,
  VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO P WHERE PD.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PD.SEQUENCIAL_ROMANEIO = 8
  ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql");
  // Counts on across the items, since it serves as the key of the box rows and, at the end, as
  // their number.
  int lote = 0;
  for (const auto& row : itens.Rows) {
    // Kilograms over 25, rounded: 700 kg give 28 boxes and 520 kg give 21. An item under 12.5 kg
    // would round to 0, and the loop below would write no box for it.
    int caixas = row[2].AsInteger();
    // liquido is the net weight of the whole item, while embalagem is the packaging of a single
    // box, with a missing value already read as 0.
    double liquido = row[3].AsFloat(), embalagem = row[4].AsFloat();
    // Rounded down to a tenth of a kilogram, never up, so that the boxes before the last cannot
    // use up more than the item weighs. 520 / 21 = 24.76 becomes 24.7, and 700 / 28 is 25 as it
    // stands.
    double porCaixa = std::floor(liquido / caixas * 10) / 10;
    for (int caixa = 1; caixa <= caixas; ++caixa) {
      // The last box takes what the rounding left over, which keeps the sum equal to the item's
      // net weight: 520 - 24.7 * 20 = 26 kg after twenty boxes of 24.7. For 700 kg nothing is left
      // over and all 28 boxes weigh 25.
      double peso = caixa < caixas ? porCaixa : liquido - porCaixa * (caixas - 1);
      // A braced list is evaluated from left to right, so the ++lote of ID has happened by the
      // time CAIXA reads lote: box 1 is 800001 and box 49 is 800049. PESO is the gross weight,
      // 24.7 + 0.6 = 25.3; rounding to three decimals removes the stray digits of floating-point
      // sums.
      BindValues binds{{"ID", Variant(++lote)},
                       {"ITEM", row[0]},
                       {"PRODUTO", row[1]},
                       {"PESO", Variant(std::round((peso + embalagem) * 1000) / 1000)},
                       {"EMBALAGEM", Variant(embalagem)},
                       {"CAIXA", Variant(std::to_string(800000 + lote))}};
      // One row per box, hence QUANTIDADE 1. DISTRIBUIDO 0 leaves the box free for a note to take.
      // PESO includes the packaging, and PESO_EMBALAGEM beside it lets a reader get back to the
      // net weight. For item 20 the boxes add up to 20 * 25.3 + 26.6 = 532.6 kg, the same gross
      // weight kItemPedido gives the item: 520 + 21 * 0.6.
      connection.Run(
          R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,
  SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_EMBALAGEM, DISTRIBUIDO, NUMERO_CAIXA,
  DATA_PRODUCAO) VALUES (:ID, :ITEM, :PRODUTO, 1, :PESO, :EMBALAGEM, 0, :CAIXA,
  TRUNC(SYSDATE) - 1))sql",
          binds);
    }
  }
  // 49 with the present data, 28 boxes of the first item and 21 of the second.
  return lote;
}

// Writes everything that moves in the demo, in an order the steps depend on. First come the
// romaneios of company 1 with their orders and items, all as if sealed and shipped; then romaneios
// 7 and 8 are opened again, the branch gets its orders, and romaneio 8 its boxes. The sequences
// are then moved past the numbers used, and last romaneios 5 and 6 are invoiced by the package,
// which needs their orders and items in place.
void InsertDemoRomaneios(Connection& connection) {
  // Runs on through all orders and then through the branch's, because SEQUENCIAL_ITEM_PEDIDO is
  // numbered across the whole table and does not restart with each order.
  int item = 0;
  for (const DemoRomaneio& r : DemoRomaneios()) {
    // LACRE depends on the plate alone: number 2 has one and gets "L-2", number 1 has none and
    // gets an empty seal, which leaves it pending. MESTRE is a Null variant for 0, so that a
    // romaneio without a master does not point to a number 0.
    BindValues romaneio{{"N", Variant(r.numero)},
                        {"PLACA", Variant(std::string(r.placa))},
                        {"LACRE", Variant(*r.placa ? "L-" + std::to_string(r.numero) : "")},
                        {"MESTRE", r.mestre ? Variant(r.mestre) : Variant()}};
    // DATA is today at seven plus as many minutes as the number, since 7 / 24 is seven hours of a
    // day and :N / 1440 is N minutes: romaneio 3 stands at 07:03. DATA_SAIDA is the bare day.
    // EXPEDIDO and LIBERADO are 1 for every romaneio here, the pending ones included.
    connection.Run(
        R"sql(
INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA,
  SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_MODALIDADE_FRETE, FRETE, NUMERO_LACRE,
  PLACA_VEICULO, UF_PLACA, SEQUENCIAL_TRANSPORTADORA, EXPEDIDO, LIBERADO,
  SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA, QUANTIDADE_GANCHO, QUANTIDADE_PALLET,
  VALOR_FRETE, OBSERVACOES) VALUES (:N, 1, TRUNC(SYSDATE) + 7 / 24 + :N / 1440,
  TRUNC(SYSDATE), 1, 'DEMO', 0, 'E', :LACRE, :PLACA, 'MG', 1, 1, 1, :MESTRE, 0, 0, 0, 0,
  'Romaneio de demonstração'))sql",
        romaneio);
    // Starts again for each romaneio: in number 2, order 2 is loaded first and order 3 second.
    int ordem = 0;
    for (const DemoPedido& p : r.pedidos) {
      BindValues pedido{{"P", Variant(p.numero)},
                        {"C", Variant(p.cliente)},
                        {"E", Variant(p.especie)},
                        {"R", Variant(r.numero)},
                        {"O", Variant(++ordem)}};
      // Unlike the branch's orders, these are tied to their romaneio and marked expedited from the
      // start, issued yesterday for delivery tomorrow. The romaneio's row is written before them,
      // so the number in :R already exists.
      connection.Run(
          R"sql(
INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
  CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA,
  SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_REGIAO_VENDA,
  DATA_EMISSAO, DATA_ENTREGA, SITUACAO, MERCADO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO,
  USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO, EXPEDIDO, REENTREGA,
  CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, DESPESA_ADICIONAL) VALUES (:P, 5000 + :P,
  1, :C, 1, :E, 1, 1, 1, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 1, 'A', 'I', :R, :O,
  'DEMO', TRUNC(SYSDATE), 1, 0, 0, 0, 0))sql",
          pedido);
      for (auto [produto, peso, preco] :
           {std::tuple{p.produto1, p.peso1, p.preco1}, std::tuple{p.produto2, p.peso2, p.preco2}}) {
        // The same five values as for the branch's items; X is added after, because it does not
        // vary here.
        BindValues linha{{"I", Variant(++item)},
                         {"P", Variant(p.numero)},
                         {"PR", Variant(produto)},
                         {"KG", Variant(peso)},
                         {"U", Variant(preco)}};
        // All items of company 1 go in as shipped, so they get their boxes and weights. Those of
        // romaneio 7 need them too: kRomaneiosAbertos only takes back their flag. With 0 here the
        // items of romaneio 8 would have no boxes, and InsertDemoLotes would find nothing to
        // write.
        linha["X"] = Variant(1);
        connection.Run(kItemPedido, linha);
      }
    }
  }
  // Romaneio 7 is loaded on the plant's truck with its crew and waits for
  // its seal to be closed; 8 goes to a wholesaler who has its goods
  // distributed into notes before invoicing. Neither has a seal yet, so both
  // are pending.
  RunScript(connection, kRomaneiosAbertos, "demo open romaneios");
  // Goes in with 20 and comes back with 26. Taking the result back matters twice: the branch's
  // items continue the numbering without a clash, and the loop below moves SQ_ITEM_PEDIDO past all
  // 26.
  item = InsertDemoFilial(connection, item);
  // The loop below draws as many values from each sequence as numbers were written by hand, 49 for
  // the boxes; a sequence that starts at 1 then hands out 50 next. Without it the first row a
  // screen adds would meet a key that is taken. item and lotes both stay int, as the pairs of that
  // loop must be of one type.
  int lotes = InsertDemoLotes(connection);

  // New rows of the screens take numbers after the demo's own.
  for (auto [sequence, used] :
       {std::pair{"VORTA_VEN.SQ_ROMANEIO", 8}, std::pair{"VORTA_VEN.SQ_PEDIDO", 13},
        std::pair{"VORTA_VEN.SQ_ITEM_PEDIDO", item},
        std::pair{"VORTA_VEN.SQ_ITEM_PEDIDO_LOTE", lotes}})
    for (int i = 0; i < used; ++i)
      connection.Run(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL");

  // Romaneios 5 and 6 are invoiced as the screen would; 6's notes are then
  // authorised and printed.
  connection.Run("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(5); END;");
  // Has to come before the two updates that follow, which look for the notes this call writes for
  // romaneio 6.
  connection.Run("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(6); END;");
  // NOTA_FISCAL is reached through the ID_NOTA_FISCAL of the outgoing notes, as the romaneio is
  // known only on NOTA_SAIDA. The notes of romaneio 5 keep the state the invoicing left them in,
  // so the list shows both an invoiced and an authorised romaneio.
  connection.Run(
      R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (SELECT
  ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 6))sql");
  // This is the printed mark, on the outgoing note; the authorisation above is on the electronic
  // one. The two SITUACAO columns belong to different tables and have their own letters.
  connection.Run("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 6");
}

// What editing the branch's orders asks of the registry: the branch's agent,
// who sells to its three clients in the user's region with the boleto and the
// 28-day condition; the branch's price table, which holds the floor 5 % below
// its prices; and a release the sales manager granted Boi Gordo on the
// forequarter (16,90 against the table's 18,40).
constexpr const char* kPedidoFilialRows = R"sql(
UPDATE VORTA.CONFIG_VORTA SET UTILIZA_TABELA_PRECO = 1;
UPDATE VORTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 7 WHERE CODIGO_EMPRESA = 2;
UPDATE VORTA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = ID_CIDADE WHERE ID_CIDADE = 5208707;
UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1, PERMITE_LIBERAR_PRECO_VENDA = 1
 WHERE USERNAME = 'DEMO';
INSERT INTO VORTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1, 'DEMO');
INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE,
  ATIVA, UF) VALUES (41, 41, 'Representações Centro-Oeste Ltda', 'Centro-Oeste', 'J', 1, 'GO');
INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL,
  NOME_FANTASIA) VALUES (1, 41, 'Representações Centro-Oeste Ltda', 'Centro-Oeste');
INSERT INTO VORTA_FIN.REGIAO_REPRESENTANTE (CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA)
VALUES (1, 1);
INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,
  PEDIDO_MINIMO) VALUES (1, 1, 0);
INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (11, 1);
INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (12, 1);
INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (13, 1);
INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,
  CODIGO_REPRESENTANTE) VALUES (1, 1);
UPDATE VORTA_VEN.PRODUTO SET SEQUENCIAL_LINHA = 1 WHERE SEQUENCIAL_PRODUTO IN (1, 2, 3);
INSERT INTO VORTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (1, 1);
INSERT INTO VORTA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1,
  'Normal');
UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 1 WHERE CODIGO_CLIENTE IN (11, 12, 13);
INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO,
  SEQUENCIAL_SITUACAO_CLIENTE, PRINCIPAL) VALUES (1, 1, 1);
INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS)
VALUES (1, 1, 28);
INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA,
  TIPO_PRECO, CANCELADO, CODIGO_EMPRESA, PRECO_MINIMO_PERCENTUAL) VALUES (2, 'Tabela Goiânia',
  2, 'UN', 0, 2, 5);
INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,
  CODIGO_REPRESENTANTE) VALUES (2, 1);
INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO) VALUES (4, 2, 1, 22.5);
INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO) VALUES (5, 2, 2, 18.4);
INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO) VALUES (6, 2, 3, 16.8);
UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 1, SEQUENCIAL_TABELA_PRECO = 2
 WHERE CODIGO_EMPRESA = 2;
INSERT INTO VORTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE,
  CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,
  SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL,
  VENDA_LIBERADA, USUARIO) VALUES (VORTA_VEN.SQ_LIBERACAO_PRECO.NEXTVAL, 2, 13, 1, 2, 1, 2,
  18.4, 16.9, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 30, 0, 'DEMO');
)sql";

// The electronic documents: the company's document manager is the stand-in
// program on this machine (vorta-edoc-manager --cnpj 11222333000181 --grupo
// 1 --usuario demo --porta 8765, with VORTA_EDOC_SENHA=demo-edoc); the
// password is a known demo value, as the clerk's is.
constexpr const char* kEdocRows = R"sql(
UPDATE VORTA_FIS.EMPRESA SET CODIGO_MUNICIPIO = 3170107, CODIGO_REGIME_TRIBUTARIO = 3
 WHERE CODIGO_EMPRESA = 1;
INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO,
       EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, IMPRESSORAS_EDOC,
       IDENTIFICACAO_AMBIENTE_NFE, VERSAO_XML, QTD_DIAS_NOTIFICACAO)
VALUES (1, '127.0.0.1', 8765, '1', 'demo', 'demo-edoc', '|',
        'SEFAZ fora do ar;Falha de comunicação com a SEFAZ', 'Padrão;Expedição', 2, '4.00', 50);
)sql";

}  // namespace

// The braces make an empty clock function, which leaves SYSDATE on the real clock, so the demo is
// dated today.
void BuildDemoDatabase(const std::string& path) { BuildDemoDatabase(path, {}); }

// Builds the file from nothing: schema first, then all rows in one transaction. A given sysdate
// decides every date in the demo, since the rows take theirs from SYSDATE; a fixed clock therefore
// gives the same dates on every build. Raises when the file exists or when any step fails; after a
// failed step the rows are rolled back and the error goes on to the caller.
void BuildDemoDatabase(const std::string& path, const std::function<double()>& sysdate) {
  // Tested before the connection is opened, because opening a path creates the file when it is
  // missing and would take up an existing one, adding schema and rows to whatever it holds.
  if (std::filesystem::exists(path))
    throw Exception("the file " + path +
                    " already exists; the demo database is built in a new file");
  // Declared before the connection so that it outlives it: options carries only a pointer to it,
  // and locals are destroyed in reverse order.
  PackageRegistry packages;
  // Needed by this build itself, since InsertDemoRomaneios calls
  // VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO through this registry. The registry is local, so the
  // process's global one is left as it is.
  RegisterAllPackages(packages);
  ConnectionOptions options;
  // What USER answers in this session while the rows and the invoices are written.
  options.User = kDemoUser;
  options.Packages = &packages;
  // Must be set before the connection is made from these options, as the dates of all later
  // statements depend on it.
  options.Sysdate = sysdate;
  Connection connection(path, options);
  // Runs before the transaction starts and so is not undone by the rollback below. After a failure
  // the file remains, and its path is refused by the test above until the file is removed.
  LoadSchema(connection);
  // From here to Commit the rows stand or fall together: an error in the last script also takes
  // back the romaneios and the invoices.
  connection.StartTransaction();
  try {
    // First, because later scripts update its rows: kInvoicingRows sets the price list on
    // CONFIG_VORTA and the CGC of company 1. An update that finds no row raises nothing, so a
    // wrong order would show only as missing values.
    RunScript(connection, kDemoRows, "demo rows");
    // Brings the clients, products and parameters that the shipping rows and the orders refer to,
    // and the employee row of the demo user, to which later scripts add permissions.
    RunScript(connection, kInvoicingRows, "demo invoicing rows");
    // Completes the products, clients and entities of the invoicing rows with units and addresses,
    // and inserts the trucks and drivers that kRomaneiosAbertos puts on romaneios 7 and 8.
    RunScript(connection, kShippingRows, "demo shipping rows");
    // Needs the products of the invoicing rows above all: kItemPedido takes each item from a
    // SELECT on PRODUTO and would insert nothing without them.
    InsertDemoRomaneios(connection);
    // After the romaneios, because it updates the parameters and orders of company 2, which
    // InsertDemoFilial has just written. The release it grants has a reason in the numbers: 5 %
    // below the table's 18.40 is a floor of 17.48, and the released 16.90 lies under it. The price
    // table is switched on here too, after romaneios 5 and 6 have been invoiced.
    RunScript(connection, kPedidoFilialRows, "demo branch order rows");
    // Completes the row of company 1 from kDemoRows. The municipality code it writes, 3170107, is
    // the one the shipping rows give Uberaba, the company's city.
    RunScript(connection, kEdocRows, "demo e-doc rows");
    // Uses the same connection, so the user and the right to work in every company belong to this
    // transaction as well. The stored id is 1.
    CreateUser(connection, kDemoUser, 1, "Usuário de demonstração", kDemoPassword);
    // Inside the try block, so a commit that fails is rolled back and reported like any other
    // step.
    connection.Commit();
  } catch (...) {
    connection.Rollback();
    // Passes on the original error after the rollback, so the caller learns which step failed and
    // does not take the file for a finished demo.
    throw;
  }
}

}  // namespace vorta

#include "edocs/tests/NFCeTest.h"

#include "platform/ui/ComCtrls.h"

namespace vorta {

NFCeTest::NFCeTest() {
  for (const char* sql : {
           "INSERT INTO VORTA_PDV.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, "
           "'Uberaba', 'MG', 3170107)",
           "INSERT INTO VORTA_PDV.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (2, "
           "'Sao Paulo', 'SP', 3550308)",
           "INSERT INTO VORTA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, "
           "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CEP, TELEFONE, REGIME_TRIBUTARIO, "
           "ID_CIDADE) VALUES (1, 'FRIGORIFICO MODELO LTDA', 'FRIGORIFICO MODELO', "
           "'11.222.333/0001-81', '123.456.789', 'RODOVIA BR 050 KM 10', NULL, "
           "'DISTRITO INDUSTRIAL', '38000-000', '(34) 3333-0000', 3, 1)",
           "INSERT INTO VORTA_PDV.PARAMETROS_VENDA (CODIGO_EMPRESA, SERIE_NFE) VALUES (1, '2')",
           "INSERT INTO VORTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO, "
           "TIPO_EMISSAO, NFCE_IMPRESSORA, FORMA_IMPRESSAO, SERIE_NOTA) VALUES (1, 1, 1, 'ONLINE', "
           "'1', 'CAIXA 1', 'E', '1')",
           "INSERT INTO VORTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO, "
           "TIPO_EMISSAO) VALUES (2, 1, 1, 'ONLINE', '1')",
           "INSERT INTO VORTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO, "
           "TIPO_EMISSAO) VALUES (3, 1, 0, 'ONLINE', '1')",
           "INSERT INTO VORTA_PDV.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, "
           "ID_CIDADE, CEP, TELEFONE) VALUES (20, 'JOSE DA SILVA', 'RUA DAS FLORES', NULL, "
           "'CENTRO', 2, '01001-000', '(11) 98888-7777')",
           "INSERT INTO VORTA_PDV.PRODUTO (CODIGO_PRODUTO, DESCRICAO, UNIDADE, NCM, CEST) VALUES "
           "(9, 'PICANHA BOVINA', 'KG', '0201.30.00', '17.084.00')",
           "INSERT INTO VORTA_PDV.PRODUTO (CODIGO_PRODUTO, DESCRICAO, UNIDADE, NCM) VALUES (10, "
           "'LINGUICA TOSCANA', 'KG', '1601.00.00')",
           "INSERT INTO VORTA_PDV.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) VALUES "
           "(5102, 'VENDA DE MERCADORIA')",
           "INSERT INTO VORTA_PDV.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) VALUES "
           "(5405, 'VENDA COM ST')",
           "INSERT INTO VORTA_PDV.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES "
           "(65, '65')",
           "INSERT INTO VORTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, "
           "CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (1, 'DINHEIRO', '01', 1)",
           "INSERT INTO VORTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, "
           "CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (3, 'CARTAO DE CREDITO', '03', 1)",
           "INSERT INTO VORTA_PDV.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (70, '01027058000191')",
           "INSERT INTO VORTA_PDV.CARTAO_OPERADORA (ID_CARTAO_OPERADORA, DESCRICAO, ID_ENTIDADE) "
           "VALUES (7, 'CIELO VISA CREDITO', 70)",
       })
    db.exec(sql);
  db.exec(
      "INSERT INTO VORTA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_USUARIO, EDOC_HOST, EDOC_PORTA, "
      "EDOC_GRUPO, EDOC_SENHA, EDOC_MOTIVOS_CONTINGENCIA, EDOC_DELIMITADOR, VERSAO_XML_NFCE, "
      "VERSAO_XML, IDENTIFICACAO_AMBIENTE_NFCE, CNPJ_RESP_TECNICO, NOME_RESP_TECNICO, "
      "EMAIL_RESP_TECNICO, FONE_RESP_TECNICO) VALUES (1, 'edoc', '127.0.0.1', :PORTA, '1', "
      ":SENHA, 'Queda de energia; ;SEFAZ fora do ar', '|', '4.00', '4.00', 1, "
      "'99888777000166', 'SUPORTE', 'suporte@sistemas.com.br', '3432220000')",
      {{"PORTA", Variant(std::to_string(manager.Porta()))}, {"SENHA", Variant(kSenha)}});
  NovoCupom(500, kChave);

  console = make<TF_eDoc>(&Application(), "F_eDoc");
  F_eDoc = console;
  fita = console->RichProgresso;
  nfce = std::make_unique<TNFCeTransmissao>(*console);
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
}

void NFCeTest::TearDown() {
  nfce.reset();
  EdocsTest::TearDown();
}

void NFCeTest::NovoCupom(int id, const std::string& chave) {
  db.exec(
      "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, SEQUENCIAL_PDV, NUMERO_CUPOM, SERIE, "
      "TIPO_NOTA, CODIGO_MODELO_DOCUMENTO, ID_MODELO_DOCUMENTO_EFD, SITUACAO, CHAVE_ACESSO, "
      "SENHA_CHAVE_ACESSO, CRIACAO_USER, CRIACAO_DATA, TIPO_EMISSAO_NFCE, DATA_EMISSAO, "
      "SITUACAO_CUPOM_IGNORADO, EMAIL, CPF, CODIGO_CLIENTE, OBSERVACOES, VALOR_TROCO) VALUES "
      "(:ID, 1, 1, 123, '1', 'NFCE', '65', 65, 'D', :CHAVE, '00000001', 'CAIXA', :DATA, 1, "
      ":DATA, 'N', 'jose@cliente.com.br', '12345678909', 20, 'VOLTE SEMPRE', 2)",
      {{"ID", Variant(id)}, {"CHAVE", Variant(chave)}, {"DATA", Variant(TDateTime(kInicio))}});
  db.exec(
      "INSERT INTO VORTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO, "
      "CODIGO_BARRA, QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO, CODIGO_NATUREZA_OPERACAO, "
      "ICMS_CST, ORIGEM, ICMS_BASE_CALCULO, ICMS_ALIQUOTA, ICMS_VALOR, PIS_CST, "
      "PIS_BASE_CALCULO, PIS_ALIQUOTA, PIS_VALOR, COFINS_CST, COFINS_BASE_CALCULO, "
      "COFINS_ALIQUOTA, COFINS_VALOR, VALOR_APROXIMADO_TRIBUTOS) VALUES (:ID * 10 + 1, :ID, 1, "
      "9, '7891000100103', 2.5, 40, 100, 5102, '000', 0, 100, 12, 12, '01', 100, 1.65, 1.65, "
      "'01', 100, 7.6, 7.6, 25.3)",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO, "
      "QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO, VALOR_DESCONTO, CODIGO_NATUREZA_OPERACAO, "
      "ICMS_CST, ORIGEM, PIS_CST, COFINS_CST, VALOR_TOTAL_TRIBUTOS) VALUES (:ID * 10 + 2, :ID, 2, "
      "10, 1, 20, 20, 2, 5405, '040', 9, '07', '07', 4.1)",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, "
      "ID_FORMA_PAGAMENTO, VALOR, ORIGEM, RECEBIMENTO_ENVIADO) VALUES (:ID * 10 + 1, :ID, 1, 80, "
      "'M', 1)",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, "
      "ID_FORMA_PAGAMENTO, ID_CARTAO_OPERADORA, VALOR, ORIGEM, NOME_ADM_CARTAO, "
      "PROTOCOLO_AUTORIZACAO, RECEBIMENTO_ENVIADO) VALUES (:ID * 10 + 2, :ID, 3, 7, 38, 'T', "
      "'VISA', '123456', 1)",
      {{"ID", Variant(id)}});
  db.exec(
      "INSERT INTO VORTA_PDV.TEF_OPERACAO (ID_TEF_OPERACAO, ID_CUPOM_RECEBIMENTO, TEF_TIPO) "
      "VALUES (:ID * 10 + 2, :ID * 10 + 2, 'CRT')",
      {{"ID", Variant(id)}});
}

void NFCeTest::ColunaCupom(int id, const std::string& coluna, const std::string& valor) {
  db.exec("UPDATE VORTA_PDV.CUPOM SET " + coluna + " = " + valor + " WHERE ID_CUPOM = :ID",
          {{"ID", Variant(id)}});
}

void NFCeTest::EntregaNaPropriedadeRural(int id) {
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
      "(77, 'SANTA RITA D''OESTE', 'SP', 3547205)");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('15780-000', 77)");
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ENDERECO, "
      "NUMERO, CEP, CNPJ_PROPRIEDADE, TELEFONE, BAIRRO) VALUES (8, 'FAZENDA BOA VISTA', "
      "' ESTRADA VICINAL KM 4 ', NULL, '15780-000', '12.345.678/0001-95', '(17) 3456-7890', "
      "'ZONA RURAL')");
  ColunaCupom(id, "ID_PROPRIEDADE_RURAL", "8");
}

Variant NFCeTest::ValorCupom(int id, const std::string& coluna) {
  return db.value("SELECT " + coluna + " FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :ID",
                  {{"ID", Variant(id)}});
}

void NFCeTest::GuardaNoManager(const std::string& chave, const std::string& situacao) {
  edoc::ManagerEdocStandIn::Documento doc;
  doc.Tipo = "nfce";
  doc.Chave = chave;
  doc.Numero = "123";
  doc.Serie = "1";
  doc.Situacao = situacao;
  doc.CStat = situacao == "AUTORIZADA" ? "100" : "105";
  doc.Motivo = situacao == "AUTORIZADA" ? "Autorizado o uso da NFC-e" : "Lote em processamento";
  doc.Protocolo = situacao == "AUTORIZADA" ? "135240000000777" : "";
  doc.DataAutorizacao = situacao == "AUTORIZADA" ? "15/03/2024 10:00:00" : "";
  manager.Guarda(doc);
}

}  // namespace vorta

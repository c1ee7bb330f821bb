#include "freight_soap/tests/MultiCTeTest.h"

#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/ui/Forms.h"

namespace vorta {

PlataformaFretesStandIn::Opcoes MultiCTeTest::Opcoes() {
  PlataformaFretesStandIn::Opcoes o;
  o.Token = kTokenMultiCTe;
  o.CnpjTransportadora = kCnpjTransportadora;
  o.NomeTransportadora = "TRANSPORTES MINAS";
  o.UfTransportadora = "MG";
  o.ValorFrete = "350.00";
  o.Emissao = "14/03/2024 21:30:00";
  return o;
}

std::string MultiCTeTest::ChaveNota(int numero) {
  return Chave(31, "2403", kCnpjEmpresa, 55, 1, numero);
}

std::string MultiCTeTest::XmlNota(int numero) {
  const std::string chave = ChaveNota(numero);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe" +
         chave + "\" versao=\"4.00\"><ide><nNF>" + std::to_string(numero) +
         "</nNF></ide><emit><xNome>FRIGORÍFICO MODELO</xNome></emit></infNFe></NFe>"
         "<protNFe><infProt><chNFe>" +
         chave + "</chNFe></infProt></protNFe></nfeProc>";
}

MultiCTeTest::MultiCTeTest() {
  InsereCadastros(db);
  RegrasImpostoAutomatico(1352, "70", 0, 0);
  for (
      const char* sql : {
          // The company and the places.
          "UPDATE VORTA_FIS.EMPRESA SET ENDERECO = 'RODOVIA BR 050', NUMERO = 'KM 10', BAIRRO = "
          "'DISTRITO INDUSTRIAL', CIDADE = 'UBERABA', CEP = '38010-000', INSCRICAO_ESTADUAL = "
          "'7010012345', TELEFONE = '3433120000', NOME_FANTASIA = 'FRIGORIFICO MODELO' WHERE "
          "CODIGO_EMPRESA = 1",
          "UPDATE VORTA_VEN.PARAMETROS SET TIPO_PESSOA = 'J', ATIVAR_INTEGRACAO_MULTI_CTE = 1, "
          "CODIGO_FILIAL_INTEG_MULTI_CTE = 77, ID_INTEGRACAO_API_MULTI_CTE = 9, "
          "MULTICTE_CATEGORIA = 1, MULTICTE_CONTA_CONTABIL = 70 WHERE CODIGO_EMPRESA = 1",
          "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
          "(3170107, 'UBERABA', 'MG', 3170107), (3106200, 'BELO HORIZONTE', 'MG', 3106200)",
          "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38010-000', 3170107), "
          "('30110-000', 3106200)",
          // The butcher's shop (client 60) and the carrier (entity 170).
          "UPDATE VORTA_VEN.ENTIDADE SET ENDERECO = ' RUA DO ACOUGUE ', NUMERO = '12', BAIRRO = "
          "'CENTRO', CEP = '38010-000', CIDADE = 'UBERABA', CODIGO_MUNICIPIO = 3170107, "
          "INSCRICAO_ESTADUAL = '7020054321' WHERE ID_ENTIDADE = 160",
          "UPDATE VORTA_VEN.ENTIDADE SET CNPJ_CPF = '33.444.555/0001-66', ENDERECO = 'AV DOS "
          "TRANSPORTES', NUMERO = '900', BAIRRO = 'INDUSTRIAL', CEP = '30110-000', CIDADE = 'BELO "
          "HORIZONTE', INSCRICAO_ESTADUAL = '0620011122', NOME_FANTASIA = 'TRANSMINAS', "
          "TIPO_ENTIDADE = 'J' WHERE ID_ENTIDADE = 170",
          "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CODIGO_TRANSPORTADORA, "
          "ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF_PLACA, RNTRC, LIBERACAO_PAGAMENTO) VALUES (1, 1, "
          "170, 'TRANSPORTES MINAS', '33.444.555/0001-66', 'MG', '12345678', 1)",
          // The driver.
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, UF) "
          "VALUES (131, 131, 'JOSE DA SILVA', '529.982.247-25', 'MG')",
          "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES (31, "
          "131, 'JOSE DA SILVA')",
          // The truck and its trailer.
          "INSERT INTO VORTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO) VALUES (5, 'TRUCK "
          "FRIGORIFICO'), (6, 'CARRETA FRIGORIFICA')",
          "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
          "UF_PLACA, ID_TIPO_FROTA, CAPACIDADE_CARGA, RNTRC, RENAVAM, TIPO_RODADO, TIPO_CARROCERIA) "
          "VALUES ('E1', 'CAMINHAO', 'ABC1D23', 'MG', 5, 14000, '12345678', '00123456789', '01', "
          "'02'), ('E2', 'CARRETA', 'CAR-1A11', 'MG', 6, 24000, '12345678', '00987654321', '03', "
          "'05')",
          "INSERT INTO VORTA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, "
          "CODIGO_INTEGRACAO_MULTICTE, DESCRICAO) VALUES (1, 'FRIGO', 'VENDA FRIGORIFICADA')",
          "INSERT INTO VORTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, DESCRICAO, DISTANCIA_KM) VALUES "
          "(4, 'TRIANGULO', 320)",
          "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
          "SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, PLACA_CARRETA, UF_PLACA, "
          "ID_TIPO_OPERACAO_TRANSP, TIPO_TRANSPORTE, CODIGO_MOTORISTA, ID_SETOR_ENTREGA, "
          "KM_INICIAL, KM_FINAL) VALUES (10, 1, 1, 'ABC 1D23', 'CAR1A11', 'MG', 1, 'TE', 31, 4, "
          "1000, 1000)",
          // The goods: a chilled and a frozen product.
          "INSERT INTO VORTA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (1, "
          "'RESFRIADO'), (2, 'CONGELADO')",
          "INSERT INTO VORTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES (1, 10, "
          "'CARNES BOVINAS')",
          "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
          "SITUACAO, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (3001, 'PICANHA', 'KG', 'D', 1, 10), "
          "(3002, 'ACEM', 'KG', 'D', 1, 10)",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "CODIGO_MATERIAL, UNIDADE, PESO_LIQUIDO, PESO_BRUTO, ID_TIPO_CONSERVACAO) VALUES (1, "
          "'101', 'PICANHA RESFRIADA', 3001, 'KG', 1, 1.02, 1), (2, '102', 'ACEM CONGELADO', "
          "3002, 'KG', 1, 1.05, 2)",
          // The platform's registry row and its logged resources.
          "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
          "NOME_RECURSO) VALUES (91, 9, 'AdicionarCarga'), (92, 9, 'enviararquivoxmlnfe'), (93, "
          "9, 'IntegrarNotasFiscais'), (94, 9, 'BuscarCTesPorCarga'), (95, 9, "
          "'BuscarMDFesPorCarga'), (96, 9, 'SolicitarCancelamentoDaCarga'), (97, 9, "
          "'ConsultarDetalhesCancelamentoDaCarga')",
          // The CT-e import: automatic incoming tax since 05/03 (the account
          // and the freight material follow).
          "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45356",
          // Closing the note names the item's warehouse and checks the
          // key against the carrier's state.
          "UPDATE VORTA_MAT.ALMOXARIFADO SET NOME = 'ALMOXARIFADO CENTRAL' WHERE "
          "CODIGO_ALMOXARIFADO = 3",
          "UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'",
          // The freight is a service the note's total carries.
          "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SERVICOS = 1 WHERE "
          "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
      })
    db.exec(sql);
  InsereImportacaoMultiCTe(db);
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (9, "
      "'MULTI CTE', :URL, :TOKEN)",
      {{"URL", Variant(plataforma.Url())}, {"TOKEN", Variant(kTokenMultiCTe)}});
  Nota(1001, 701);
  Nota(1002, 702);
}

void MultiCTeTest::TearDown() {
  ImportacaoSilenciosa = false;
  ImportacaoMultiCTe = false;
  IncomingTest::TearDown();
}

void MultiCTeTest::Nota(int numero, int pedido, const std::string& situacao) {
  const std::string xml = XmlNota(numero);
  const int seq = numero - 1000;
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO) VALUES (:P, :NP, 1, 60, 10, :O)",
      {{"P", Variant(pedido)}, {"NP", Variant(pedido + 9000)}, {"O", Variant(seq)}});
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO, "
      "NUMERO_DOCUMENTO, ID_MODELO_DOCUMENTO_EFD, ARQUIVO_NFE) VALUES (:ID, 1, :S, :C, :N, 1, :X)",
      {{"ID", Variant(500 + seq)},
       {"S", Variant(situacao)},
       {"C", Variant(ChaveNota(numero))},
       {"N", Variant(numero)},
       {"X", Variant(Bytes(xml.begin(), xml.end()))}});
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
      "CODIGO_EMPRESA, ESPECIE, SERIE, VALOR_TOTAL, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, "
      "PESO_BRUTO, CODIGO_CLIENTE, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:S, :N, "
      ":P, 1, 'NFE', '1', :V, 'A', 10, :PL, :PB, 60, :ID, 1)",
      {{"S", Variant(seq)},
       {"N", Variant(numero)},
       {"P", Variant(pedido)},
       {"V", Variant(1000.0 * seq)},
       {"PL", Variant(100.0 * seq)},
       {"PB", Variant(102.5 * seq)},
       {"ID", Variant(500 + seq)}});
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) "
      "VALUES (:I, :S, :PR, :Q, :Q, 10, :V, 'KG')",
      {{"I", Variant(seq)},
       {"S", Variant(seq)},
       {"PR", Variant(seq == 2 ? 2 : 1)},
       {"Q", Variant(100.0 * seq)},
       {"V", Variant(1000.0 * seq)}});
}

TF_MultiCTe& MultiCTeTest::AbreTela(double romaneio) {
  tela = make<TF_MultiCTe>(&Application());
  tela->SequencialRomaneio = romaneio;
  tela->Show();
  return *tela;
}

std::vector<std::string> MultiCTeTest::Progresso() const {
  std::vector<std::string> r;
  for (int i = 0; i < tela->RichProgresso->Lines.Count(); ++i)
    r.push_back(tela->RichProgresso->Lines[i]);
  return r;
}

std::string MultiCTeTest::TextoProgresso() const {
  std::string r;
  for (const std::string& l : Progresso()) r += l + "\n";
  return r;
}

std::string MultiCTeTest::Texto(const std::string& sql) {
  Variant v = db.value(sql);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace vorta

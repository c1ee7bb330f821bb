// The current mapping form: a supplier's NF-e 4.00 or CT-e 3.00 becomes an
// incoming note with its items, taxes and titles, and what the clerk chose
// is learned for the supplier's next document.
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/U_Preview.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "incoming/tests/DocumentosDestinadosTest.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Format.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// The supplier EMBALAGENS (51) of the fixture, in MG like company 1.
constexpr const char* kCnpjEmbalagens = "77888999000100";
// A carrier registered as supplier 70.
constexpr const char* kCnpjTransportadora = "33444555000166";

struct ItemNFe {
  std::string codigo, descricao, unidade, quantidade, unitario, valor;
  std::string impostos;  // the imposto group's inner XML
  std::string frete = "";
};

const char* const kIcms00 =
    "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>1000.00</vBC>"
    "<pICMS>18.00</pICMS><vICMS>180.00</vICMS></ICMS00></ICMS>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>5.00</pIPI>"
    "<vIPI>50.00</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>1.65</pPIS><vPIS>16.50</vPIS></PISAliq></PIS>"
    "<COFINS><COFINSAliq><CST>01</CST><vBC>1000.00</vBC><pCOFINS>7.60</pCOFINS>"
    "<vCOFINS>76.00</vCOFINS></COFINSAliq></COFINS>";

const char* const kIcms40 =
    "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"
    "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
    "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";

std::string NFe(int numero, const std::vector<ItemNFe>& itens, const std::string& total,
                const std::string& cobranca) {
  std::string det;
  int n = 0;
  for (const ItemNFe& i : itens)
    det += "<det nItem=\"" + std::to_string(++n) + "\"><prod><cProd>" + i.codigo +
           "</cProd><cEAN>SEM GTIN</cEAN><xProd>" + i.descricao +
           "</xProd><NCM>48191000</NCM><CFOP>5101</CFOP><uCom>" + i.unidade + "</uCom><qCom>" +
           i.quantidade + "</qCom><vUnCom>" + i.unitario + "</vUnCom><vProd>" + i.valor +
           "</vProd>" + (i.frete.empty() ? "" : "<vFrete>" + i.frete + "</vFrete>") +
           "<indTot>1</indTot></prod><imposto>" + i.impostos + "</imposto></det>";
  const std::string nNF = std::to_string(numero);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
         "<infNFe Id=\"NFe3124037788899900010055001000000" +
         nNF + "1000000011\" versao=\"4.00\"><ide><cUF>31</cUF><mod>55</mod><serie>1</serie><nNF>" +
         nNF +
         "</nNF><dhEmi>2024-03-10T09:00:00-03:00</dhEmi><tpNF>1</tpNF></ide>"
         "<emit><CNPJ>" +
         kCnpjEmbalagens +
         "</CNPJ><xNome>EMBALAGENS 10%_OFF</xNome><enderEmit><UF>MG</UF></enderEmit></emit>"
         "<dest><CNPJ>11222333000181</CNPJ><xNome>FRIGORIFICO MODELO LTDA</xNome></dest>" +
         det + "<total><ICMSTot><vProd>" + total + "</vProd><vIPI>0.00</vIPI><vNF>" + total +
         "</vNF></ICMSTot></total><transp><modFrete>0</modFrete><vol><esp>CAIXA</esp>"
         "<pesoL>10.000</pesoL><pesoB>12.500</pesoB></vol></transp>" +
         cobranca + "</infNFe></NFe></nfeProc>";
}

std::string Duplicatas(const std::vector<std::pair<std::string, std::string>>& dups) {
  std::string s = "<cobr>";
  int n = 0;
  for (const auto& [vencimento, valor] : dups)
    s += "<dup><nDup>00" + std::to_string(++n) + "</nDup><dVenc>" + vencimento + "</dVenc><vDup>" +
         valor + "</vDup></dup>";
  return s + "</cobr>";
}

std::string CTe(int numero, const std::string& valor, const std::string& notaTransportada = "") {
  const std::string n = std::to_string(numero);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe>"
         "<infCte Id=\"CTe3124033344455500016657001000000" +
         n +
         "1000000011\" versao=\"3.00\"><ide><cUF>31</cUF><CFOP>5352</CFOP><mod>57</mod>"
         "<serie>1</serie><nCT>" +
         n +
         "</nCT><dhEmi>2024-03-12T08:00:00-03:00</dhEmi><cMunIni>3106200</cMunIni>"
         "<UFIni>MG</UFIni><cMunFim>3106200</cMunFim><UFFim>MG</UFFim>"
         "<toma3><toma>3</toma></toma3></ide><emit><CNPJ>" +
         kCnpjTransportadora +
         "</CNPJ><xNome>TRANSPORTES MINAS</xNome></emit>"
         "<dest><CNPJ>11222333000181</CNPJ></dest><vPrest><vTPrest>" +
         valor + "</vTPrest><vRec>" + valor +
         "</vRec></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + valor +
         "</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS></imp>"
         "<infCTeNorm><infCarga><vCarga>5000.00</vCarga><proPred>CAIXAS</proPred></infCarga>" +
         (notaTransportada.empty()
              ? std::string()
              : "<infDoc><infNFe><chave>" + notaTransportada + "</chave></infNFe></infDoc>") +
         "<cobr><fat><nFat>" + n + "</nFat><vOrig>" + valor +
         "</vOrig></fat></cobr></infCTeNorm></infCte></CTe></cteProc>";
}

// The registers every case starts from: the carrier, the warehouse with
// the materials it stocks, the conversions of the documents' units and the
// tax situations.
void InsereCadastros(TestDatabase& db) {
  for (
      const char* sql : {
          "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '77888999000100', ATIVA = 1 "
          "WHERE ID_ENTIDADE = 151",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
          "ATIVA) VALUES (170, 170, 'TRANSPORTES MINAS', '33444555000166', 'MG', 1)",
          "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
          "UF, SITUACAO) VALUES (70, 170, 'TRANSPORTES MINAS', '33.444.555/0001-66', 'MG', 'A')",
          "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) "
          "VALUES (3, 1, 'ALMOXARIFADO CENTRAL')",
          "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
          "('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('RL', 'ROLO'), ('SV', 'SERVICO')",
          "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE, SITUACAO, "
          "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES "
          "(1001, 'CAIXA PAPELAO 60X40', 'UN', 'D', 3, 0), "
          "(1002, 'ETIQUETA TERMICA', 'UN', 'D', 3, 0), "
          "(2001, 'FRETE SOBRE COMPRAS', 'SV', 'D', 3, 0)",
          "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
          "(1001, 3, 1), (1002, 3, 1), (2001, 3, 1)",
          // The document's units: a box of caixas holds 10, a roll of labels 500.
          "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
          "FATOR) VALUES (1001, 'CX', 10), (1002, 'RL', 500), (2001, 'SV', 1)",
          "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
          "TIPO_NATUREZA, OPERACAO) VALUES ('1101', 'COMPRA PARA INDUSTRIALIZACAO', 'DE', 'E'), "
          "('1352', 'AQUISICAO DE TRANSPORTE', 'DE', 'E'), "
          "('2101', 'COMPRA PARA INDUSTRIALIZACAO', 'FE', 'E')",
          "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
          "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
          "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
          "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0), ('040', 2, 0), ('010', 1, 1)",
          "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, "
          "CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('000', 1, 'E'), ('003', 2, 'E')",
          "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
          "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E'), "
          "('70', 2, 0, 'E')",
      })
    db.exec(sql);
}

// What category 1 already translates of the supplier's codes: the CFOP and
// the situations of a taxed item and, with `isentos`, of an exempt one.
void InsereDePara(TestDatabase& db, bool isentos, int categoria = 1) {
  struct DePara {
    const char* tabela;
    const char *de, *para;
    bool isento;
  };
  const DePara linhas[] = {
      {"DEPARA_NATUREZA_OPERACAO", "5101", "1101", false},
      {"DEPARA_SITUACAO_TRIBUTARIA", "000", "000", false},
      {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "050", "000", false},
      {"DEPARA_ST_PIS_COFINS", "01", "50", false},
      {"DEPARA_SITUACAO_TRIBUTARIA", "040", "040", true},
      {"DEPARA_SITUACAO_TRIBUTARIA_IPI", "053", "003", true},
      {"DEPARA_ST_PIS_COFINS", "06", "70", true},
  };
  for (const DePara& l : linhas)
    if (!l.isento || isentos)
      db.exec("INSERT INTO VORTA_MAT." + std::string(l.tabela) + " VALUES (:ID, :C, :DE, :PARA)",
              {{"ID", Variant(categoria * 100 + (l.isento ? 2 : 1))},
               {"C", Variant(categoria)},
               {"DE", Variant(l.de)},
               {"PARA", Variant(l.para)}});
}

class MapeamentoV3Test : public IncomingTest {
 protected:
  MapeamentoV3Test() { InsereCadastros(db); }
  void TearDown() override {
    ImportacaoSilenciosa = false;
    IncomingTest::TearDown();
  }

  // The form as the list's import opens it, bound and loaded.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Abre(const std::string& xml,
                                                 const std::string& especie = "NFE") {
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
        &Application(), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
    f->CodigoEmpresa = 1;
    f->UfEmpresa = "MG";
    f->nEspecie = especie;
    f->PoeDocumento(xml);
    f->ExecutaWS(especie);
    f->CarregaDadosNotaFiscal();
    return *f;
  }
  static void Categoria(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& data,
                        int categoria) {
    f.edt_Data->SetText(data);
    f.edt_CategoriaEntrada->SetText(std::to_string(categoria));
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  }
  // What the clerk types in one row of the grid (the row of `de`).
  static void Corrige(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& de,
                      const std::vector<std::pair<std::string, std::string>>& campos) {
    TMemTable* r = f.RxMemoryData;
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant(de)));
    for (const auto& [campo, valor] : campos) {
      r->Edit();
      r->FieldByName(campo)->SetAsString(valor);
      r->Post();
    }
  }
  std::string Grade(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& de,
                    const std::string& campo) {
    TMemTable* r = f.RxMemoryData;
    if (!r->Locate("ProdutoDe", Variant(de))) return "<sem linha>";
    return r->FieldByName(campo)->AsString();
  }
  int Conta(const std::string& tabela) { return db.count(tabela); }
  std::string Texto(const std::string& sql) { return db.value(sql).AsString(); }

  const std::string nfe1 = NFe(
      501,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000000000", "1000.00", kIcms00},
       {"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000000000", "60.00", kIcms40}},
      "1060.00",
      Duplicatas({{"2024-04-10", "530.00"}, {"2024-05-10", "530.00"}}) + "<infAdic><infCpl>" +
          std::string(6000, 'X') + "</infCpl></infAdic>");
};

TEST_F(MapeamentoV3Test, ASupplierNFeBecomesANoteAndItsMappingIsLearned) {
  // The category already translates the supplier's CFOP and situations; the
  // materials are what the clerk types the first time.
  InsereDePara(db, false);
  auto& f = Abre(nfe1);
  EXPECT_EQ(f.L_Remetente->Caption, "EMBALAGENS 10%_OFF");
  EXPECT_EQ(f.edt_DataEmi->Text(), "10/03/2024");
  EXPECT_EQ(f.RxMTitulos->RecordCount(), 2);
  Categoria(f, "15/03/2024", kCompra);
  ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
  // Translated where the category knows the code, empty where it does not.
  EXPECT_EQ(Grade(f, "CX-100", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "CX-100", "CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "CX-100", "IcmsDe"), "000");
  EXPECT_EQ(Grade(f, "CX-100", "IpiPara"), "000");
  // The PIS/COFINS column shows the COFINS situation the translation reads.
  EXPECT_EQ(Grade(f, "CX-100", "CofinsDe"), "01");
  EXPECT_EQ(Grade(f, "CX-100", "CofinsPara"), "50");
  EXPECT_EQ(Grade(f, "ET-7", "IcmsDe"), "040");
  EXPECT_EQ(Grade(f, "ET-7", "IcmsPara"), "");
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  EXPECT_EQ(Grade(f, "CX-100", "DescricaoProdutoPara"), "CAIXA PAPELAO 60X40");
  EXPECT_EQ(Grade(f, "CX-100", "QuantidadeConvertida"), "100");
  Corrige(f, "ET-7",
          {{"ProdutoPara", "1002"},
           {"CfopPara", "1101"},
           {"IcmsPara", "040"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"}});

  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);

  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 1);
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                  "VALOR_TOTAL || '|' || TIPO_FRETE || '|' || SITUACAO || '|' || IMPORTADA || '|' "
                  "|| PESO_BRUTO FROM VORTA_MAT.NOTA_ENTRADA"),
            "501|NFe|51|1060|C|A|1|12,5");
  // The document is kept whole with its note, however long.
  ASSERT_GT(nfe1.size(), 6000u);
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM VORTA_MAT.NOTA_ENTRADA"), nfe1);
  EXPECT_EQ(Texto("SELECT CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA"),
            "3124037788899900010055001000000" + std::string("501") + "1000000011");
  // One item per material, quantities in the stock unit, taxes by situation
  // (the PIS base carries the item's IPI).
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || "
                  "VALOR_MERCADORIA || ':' || CODIGO_NATUREZA_OPERACAO || ':' || CREDITA_ICMS || "
                  "':' || VALOR_ICMS_NFE || ':' || CREDITA_IPI || ':' || CREDITA_PIS || ':' || "
                  "VALOR_PIS_NFE || ':' || IMPOSTO_AUTOMATICO, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.ITEM_ENTRADA ORDER BY CODIGO_MATERIAL)"),
            "1001:100:1000:1101:1:180:1:1:17,33:1 1002:1000:60:1101:0:0:0:0:0:1");
  // The instalments became payable titles numbered in due order.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR, "
                  "' ') FROM (SELECT * FROM VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "501-1:530:51 501-2:530:51");
  // Learned: the supplier's codes as the document writes them, the ET-7
  // situations the clerk chose.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL_FORNECEDOR || '>' || CODIGO_MATERIAL, ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 51 "
                  "ORDER BY CODIGO_MATERIAL)"),
            "CX-100>1001 ET-7>1002");
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA WHERE "
                  "CODIGO_ST_DE = '040'"),
            "040");
  EXPECT_EQ(Texto("SELECT CODIGO_SITUACAO_IPI_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                  "WHERE CODIGO_SITUACAO_IPI_DE = '053'"),
            "003");

  // The supplier's next note maps without typing and saves as it is.
  f.Free();
  auto& g = Abre(NFe(
      502,
      {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "1.0000", "30.0000000000", "30.00", kIcms40},
       {"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
      "130.00", ""));
  Categoria(g, "15/03/2024", kCompra);
  EXPECT_EQ(Grade(g, "ET-7", "ProdutoPara"), "1002");
  EXPECT_EQ(Grade(g, "ET-7", "IcmsPara"), "040");
  EXPECT_EQ(Grade(g, "ET-7", "IpiPara"), "003");
  EXPECT_EQ(Grade(g, "CX-100", "ProdutoPara"), "1001");
  ui.expectBox("Documento 502 - Dados Importados com sucesso.");
  g.B_GravaClick(g.B_Grava);
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 2);
  EXPECT_EQ(Conta("VORTA_MAT.ITEM_ENTRADA"), 4);
}

TEST_F(MapeamentoV3Test, ACarrierCTeBecomesAFreightNoteAndTeachesItsParameter) {
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  auto& f = Abre(CTe(177, "250.00"), "CTE");
  Categoria(f, "15/03/2024", kCompra);
  ASSERT_EQ(f.RxMemoryData->RecordCount(), 1);
  EXPECT_EQ(Grade(f, "", "ProdutoDescricao"), "FRETE");
  EXPECT_EQ(Grade(f, "", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "", "CfopPara"), "1352");
  EXPECT_EQ(Grade(f, "", "IcmsDe"), "00");
  Corrige(f, "",
          {{"ProdutoPara", "2001"},
           {"IcmsPara", "000"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"},
           {"UnidadeMedida", "SV"}});
  ui.expectBox("Documento 177 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || VALOR_TOTAL || '|' || "
                  "TIPO_FRETE FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|70|250|C");
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || BASE_CALCULO_ICMS FROM "
                  "VORTA_MAT.ITEM_ENTRADA"),
            "2001:1:250");
  EXPECT_EQ(Texto("SELECT NUMERO_TITULO || ':' || VALOR FROM VORTA_FIN.TITULO_PAGAR"), "177-1:250");
  EXPECT_EQ(Texto("SELECT MATERIAL_DESCRICAO_DE || ':' || CODIGO_MATERIAL || ':' || CST_ICMS FROM "
                  "VORTA_MAT.PARAMETRO_IMPORT_XML_CTE"),
            "FRETE:2001:000");

  // The carrier's next CT-e takes the learned freight parameter.
  f.Free();
  auto& g = Abre(CTe(178, "300.00"), "CTE");
  Categoria(g, "15/03/2024", kCompra);
  EXPECT_EQ(Grade(g, "", "ProdutoPara"), "2001");
  EXPECT_EQ(Grade(g, "", "IcmsPara"), "000");
  ui.expectBox("Documento 178 - Dados Importados com sucesso.");
  g.B_GravaClick(g.B_Grava);
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 2);
  EXPECT_EQ(Conta("VORTA_MAT.PARAMETRO_IMPORT_XML_CTE"), 1);

  // Another category learns its own parameter in the same session.
  g.Free();
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, FRETE, EMPENHO_FRETE) VALUES (3, 'FRETE SOBRE "
      "VENDAS', 3, 0, 1, 1, 3101)");
  auto& h = Abre(CTe(179, "90.00"), "CTE");
  Categoria(h, "15/03/2024", 3);
  EXPECT_EQ(Grade(h, "", "ProdutoPara"), "");
  Corrige(h, "",
          {{"ProdutoPara", "2001"},
           {"CfopPara", "1352"},
           {"IcmsPara", "040"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"},
           {"UnidadeMedida", "SV"}});
  ui.expectBox("Documento 179 - Dados Importados com sucesso.");
  h.B_GravaClick(h.B_Grava);
  EXPECT_EQ(Texto("SELECT CST_ICMS FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE "
                  "SEQUENCIAL_CATEGORIA_ENTRADA = 3"),
            "040");
  // A freight category charges the freight to its own account.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || VALOR FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "2001:3101:90");
}

TEST_F(MapeamentoV3Test, ARefusedSaveWritesNothing) {
  InsereDePara(db, true);
  struct Caso {
    const char* nome;
    std::function<void(TestDatabase&, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&)> prepara;
    std::string erro;
  };
  const std::string prefixo = "Erro ao importar nota 501 - ";
  const Caso casos[] = {
      {"material por mapear",
       [](auto&, auto& f) {
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
       },
       prefixo + " - Existe campo Para do produto que deve ser informado."},
      // Titles that print as the note's total but differ by a cent.
      {"títulos um centavo abaixo",
       [](auto&, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         f.RxMTitulos->First();
         f.RxMTitulos->Edit();
         f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(529.99));
         f.RxMTitulos->Post();
       },
       prefixo + "Valor dos Títulos não confere com os itens da nota."},
      // The header and the supplier's codes are already written when the
      // unit check refuses: all of it goes back.
      {"unidade sem conversão",
       [](auto& t, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         t.exec("DELETE FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 1002");
       },
       prefixo + "Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                 "unidade RL ou informar manualmente um tipo de unidade já cadastrado."},
      {"CFOP de outro estado",
       [](auto&, auto& f) {
         // Brought by the mapping, not typed: the grid's own check does
         // not see it, the save's does.
         f.Confere = false;
         Corrige(f, "CX-100", {{"CfopPara", "2101"}});
         f.Confere = true;
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
       },
       prefixo + " - O CFOP informado 2101 está inválido para esta operação! Somente é permitido "
                 "gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
      // The clerk reads why, and the save stops without a message of its own.
      {"almoxarifado sem estoque do material",
       [](auto& t, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         t.exec("DELETE FROM VORTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 1002");
       },
       prefixo + "Operation aborted"},
      {"fornecedor inativo",
       [](auto& t, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         t.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151");
       },
       prefixo + " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                 "Cadastro de Entidades!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 151");
    db.exec("DELETE FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 1002");
    db.exec("INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE VALUES (1002, 'RL', 500)");
    db.exec("DELETE FROM VORTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 1002");
    db.exec("INSERT INTO VORTA_MAT.ESTOQUE VALUES (1002, 3, 1)");
    auto& f = Abre(nfe1);
    Categoria(f, "15/03/2024", kCompra);
    c.prepara(db, f);
    if (c.erro == prefixo + "Operation aborted")
      ui.expectDlg(mtInformation,
                   "ATENÇÃO: O almoxarifado 3 não está permitido para o material/produto 1002!\r\n"
                   "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
    for (const char* tabela : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA",
                               "VORTA_FIN.TITULO_PAGAR", "VORTA_MAT.MATERIAL_FORNECEDOR"})
      EXPECT_EQ(Conta(tabela), 0) << tabela;
    EXPECT_EQ(Conta("VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA"), 2);
    f.Free();
  }
}

TEST_F(MapeamentoV3Test, MoneyIsComparedWithTheNoteInCents) {
  InsereDePara(db, true);
  // The labels are applied straight to a cost.
  db.exec("UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1002");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  // 529.996 + 530.00 is 1059.996: the note's 1060.00 to the cent; and the
  // labels' 60.00 are spread as 59.996, the same cents.
  f.RxMTitulos->First();
  f.RxMTitulos->Edit();
  f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(529.996));
  f.RxMTitulos->Post();
  TMemTable* d = f.RxMDistribuicaoCusto;
  d->Append();
  d->FieldByName("ProdutoPara")->SetAsString("1002");
  d->FieldByName("CodigoContaContabil")->SetValue(Variant(3101));
  d->FieldByName("Valor")->SetValue(Variant(59.996));
  d->Post();
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(VALOR, ' ') FROM VORTA_FIN.TITULO_PAGAR"), "530 530");
  // Without a warehouse of its own the row takes the items' warehouse.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_ALMOXARIFADO || ':' || CODIGO_EMPENHO "
                  "FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "1002:3:3101");
}

// Rows of one material become one item: values and freight add up, the
// retained ICMS-ST rate is the rows' own, not their sum.
TEST_F(MapeamentoV3Test, RowsOfOneMaterialBecomeOneItem) {
  const char* const icms10 =
      "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC>"
      "<pICMS>18.00</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>100.00</vBCST>"
      "<pICMSST>12.00</pICMSST><vICMSST>12.00</vICMSST></ICMS10></ICMS>"
      "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
      "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";
  InsereDePara(db, true);
  for (const char* sql :
       {"INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (103, 1, '010', '010')",
        "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
        "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
        "'CX-100')"})
    db.exec(sql);
  auto& f = Abre(NFe(
      801,
      {{"CX-100", "CAIXA PAPELAO", "CX", "1.0000", "100.0000000000", "100.00", icms10, "10.00"},
       {"CX-100", "CAIXA PAPELAO", "CX", "2.0000", "100.0000000000", "200.00", icms10, "20.00"}},
      "300.00", ""));
  Categoria(f, "15/03/2024", kCompra);
  ui.expectBox("Documento 801 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT QUANTIDADE || ':' || VALOR_MERCADORIA || ':' || VALOR_FRETE || ':' || "
                  "ALIQUOTA_ICMS_ST_RETIDO || ':' || VALOR_ICMS_ST_RETIDO || ':' || "
                  "BASE_CALCULO_ICMS_ST_RETIDO FROM VORTA_MAT.ITEM_ENTRADA"),
            "30:300:30:12:24:200");
}

// The stored document is the supplier's file as it came, line ends and all:
// a signed NF-e is checked against its bytes.
TEST_F(MapeamentoV3Test, TheDocumentIsStoredWithItsOwnLineEnds) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
      "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
      "'CX-100')");
  const struct {
    int numero;
    std::string fimDeLinha;
  } casos[] = {{811, "\n"}, {812, "\r\n"}};
  for (const auto& c : casos) {
    std::string xml =
        NFe(c.numero,
            {{"CX-100", "CAIXA PAPELAO", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
            "100.00", "");
    const std::string& eol = c.fimDeLinha;
    xml = StringReplace(xml, "?><nfeProc", "?>" + eol + "<nfeProc", false, false);
    xml = StringReplace(xml, "</ide><emit>", "</ide>" + eol + "<emit>", false, false);
    xml = StringReplace(xml, "</NFe></nfeProc>", "</NFe>" + eol + "</nfeProc>" + eol, false, false);
    SCOPED_TRACE(c.numero);
    auto& f = Abre(xml);
    Categoria(f, "15/03/2024", kCompra);
    ui.expectBox("Documento " + std::to_string(c.numero) + " - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " +
                    std::to_string(c.numero)),
              xml);
    f.Free();
  }
}

// A category that asks for an occurrence bulletin or a cattle purchase
// order refuses the note without one and links the one attached.
TEST_F(MapeamentoV3Test, TheLinksTheCategoryAsksForAreRequiredAndWritten) {
  InsereDePara(db, true);
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
           "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, "
           "SOLICITAR_BOLETIM_OCORRENCIA) VALUES (4, 'RETORNO COM B.O.', 1, 0, 1, 0, 1)",
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
           "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, EXIGE_ORDEM_COMPRA_ANIMAIS) VALUES (5, "
           "'COMPRA DE GADO', 1, 0, 1, 1)",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, OPERACAO, "
           "NOTA_ENTRADA) VALUES (55, 'P', 0)",
           // Order 55 of two years: the one of 2024 is attached.
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR) VALUES (55, 2023, 1, 51), (55, 2024, 1, 51)",
       })
    db.exec(sql);
  InsereDePara(db, true, 4);
  InsereDePara(db, true, 5);
  struct Caso {
    int categoria;
    TMemTable* (*tabela)(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&);
    const char* campo;
    std::string recusa, gravado;
  };
  const Caso casos[] = {
      {4, [](auto& f) { return f.RxMemoryBO; }, "ID_BOLETIM_OCORRENCIA_DEV",
       " - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria "
       "Informada é Obrigatório.",
       "SELECT SEQUENCIAL_NOTA_ENTRADA || ':' || NOTA_ENTRADA FROM "
       "VORTA_VEN.BOLETIM_OCORRENCIA_DEV"},
      {5, [](auto& f) { return f.RxMemoryOcAnimais; }, "ID_ORDEM_COMPRA_GADO",
       " - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na "
       "Categoria Informada é Obrigatório.",
       "SELECT SEQUENCIAL_NOTA_ENTRADA || ':' || ID_ORDEM_COMPRA_GADO FROM "
       "VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    auto& f = Abre(nfe1);
    Categoria(f, "15/03/2024", c.categoria);
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.recusa);
    }
    TMemTable* t = c.tabela(f);
    t->Append();
    t->FieldByName(c.campo)->SetValue(Variant(55));
    t->Post();
    f.RxMemoryOrdemCompra->Append();
    f.RxMemoryOrdemCompra->FieldByName("ANO_ORDEM_COMPRA")->SetValue(Variant(2024));
    f.RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString("55");
    f.RxMemoryOrdemCompra->Post();
    ui.expectBox("Documento 501 - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    const double nota =
        ValorOuZero(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM "
                             "VORTA_MAT.NOTA_ENTRADA"));
    EXPECT_EQ(Texto(c.gravado), FloatToStr(nota) + (c.categoria == 4 ? ":1" : ":55"));
    EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA) FROM "
                    "VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                    FloatToStr(nota)),
              "2024/55");
    f.Free();
  }
}

// What the clerk types in the grid is checked when the row is posted.
TEST_F(MapeamentoV3Test, TheGridRefusesAnUnknownMaterialOrTaxCode) {
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  struct Caso {
    const char *campo, *valor, *erro;
  };
  const Caso casos[] = {
      {"ProdutoPara", "9999", "Material não existe ou está bloqueado!"},
      {"IcmsPara", "999", "ICMS inválido."},
      {"IpiPara", "999", "IPI inválido."},
      {"CofinsPara", "99", "PIS/Cofins inválido."},
  };
  TMemTable* r = f.RxMemoryData;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant("CX-100")));
    r->Edit();
    r->FieldByName(c.campo)->SetAsString(c.valor);
    try {
      r->Post();
      ADD_FAILURE() << "posted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
    r->Cancel();
  }
  Corrige(f, "CX-100", {{"IcmsPara", "040"}, {"IpiPara", "003"}, {"CofinsPara", "70"}});
  EXPECT_EQ(Grade(f, "CX-100", "IcmsPara"), "040");
}

// An open advance of the supplier pays part of the note: attached, it is
// taken off each instalment by its share, and the titles still make the
// note's total.
TEST_F(MapeamentoV3Test, AnAttachedAdvanceIsSharedOverTheInstalments) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ORIGEM, "
      "VALOR, CODIGO_EMPRESA, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO) VALUES (900, 51, 'A', "
      "300, 1, 'ADT-1', 45340, 45352)");
  ui.expectDlg(mtConfirmation,
               "Foi localizado um título de adiantamento lançado para esse "
               "fornecedor. Deseja adicionar esse título na Nota Entrada?")
      .reply(mrYes);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // The advance, due first, is linked to the note; the instalments carry
  // 530.00 less 150.00 each.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NVL(NUMERO_TITULO, '-') || ':' || VALOR || ':' || "
                  "SEQUENCIAL_NOTA_ENTRADA, ' ') FROM (SELECT * FROM VORTA_FIN.TITULO_PAGAR ORDER "
                  "BY DATA_VENCIMENTO)"),
            "ADT-1:300:1 501-2:380:1 501-3:380:1");
}

// With the automatic incoming-tax rules in force the rules decide the
// codes and rates, and the item's ICMS is computed and kept on the item.
TEST_F(MapeamentoV3Test, TheAutomaticRulesMapTheItemsAndItsICMSIsKeptOnTheItem) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45292",
           "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
           "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
           "'CX-100')",
           "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, CODIGO_NATUREZA_OPERACAO, "
           "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_ICMS) VALUES (31, 1, 'MG', 'MG', 1101, "
           "'000', 12, 1)",
           "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (32, 1, "
           "'003', 0)",
           "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, "
           "ALIQUOTA_COFINS) VALUES (33, 1, '50', 1.65, 7.6)",
       })
    db.exec(sql);
  const std::string xml = NFe(
      701,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000000000", "1000.00", kIcms00}},
      "1000.00", "");
  auto& f = Abre(xml);
  Categoria(f, "15/03/2024", kCompra);
  EXPECT_EQ(Grade(f, "CX-100", "CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "CX-100", "IcmsPara"), "000");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaIcms"), "12");
  EXPECT_EQ(Grade(f, "CX-100", "IpiPara"), "003");
  EXPECT_EQ(Grade(f, "CX-100", "CofinsPara"), "50");
  EXPECT_TRUE(f.btnVisualizaRegrasImpostos->Visible());
  bool mostrou = false;
  ui.onModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
      [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& r) {
        mostrou = true;
        r.B_Sair->userClick();
      });
  f.btnVisualizaRegrasImpostos->userClick();
  EXPECT_TRUE(mostrou);
  // The clerk does not reach the codes the rules decided.
  EXPECT_FALSE(f.cxGrid1DBBandedTableView1->GetColumnByFieldName("CfopPara")->Options.Focusing);
  ui.expectBox("Documento 701 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT IMPOSTO_AUTOMATICO || ':' || ID_PARAMETRO_IMP_ENT_ICMS || ':' || "
                  "ID_PARAMETRO_IMP_ENT_IPI || ':' || ID_PARAMETRO_IMP_ENT_PISCOFINS || ':' || "
                  "BASE_CALCULO_ICMS || ':' || VALOR_ICMS_NFE || ':' || CREDITA_IPI FROM "
                  "VORTA_MAT.ITEM_ENTRADA"),
            "0:31:32:33:1000:120:0");

  // Without a rule for the states the mapping stops and says which.
  f.Free();
  db.exec("DELETE FROM VORTA_FIS.PARAMETRO_IMP_ENT_ICMS");
  auto& g = Abre(NFe(
      702,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
      "100.00", ""));
  g.edt_Data->SetText("15/03/2024");
  g.edt_CategoriaEntrada->SetText("1");
  try {
    g.edt_CategoriaEntradaExit(g.edt_CategoriaEntrada);
    ADD_FAILURE() << "mapped";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().rfind("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão "
                                "foi encontrado uma Regra de impostos de ICMS para entrada desse "
                                "produto: \r Produto: 1001 - CAIXA PAPELAO 60X40X20\r Categoria: 1 "
                                "- COMPRA DE MATERIAL\r UF Origem: MG\r UF Destino: MG",
                                0),
              0u)
        << e.Message();
  }
}

TEST_F(MapeamentoV3Test, DrivenSilentlyTheChecksRaiseTheirMessages) {
  auto& f = Abre(nfe1);
  ImportacaoSilenciosa = true;
  struct Caso {
    std::string data, categoria, erro;
  };
  const Caso casos[] = {
      {"", "1", " - Operação não realizada! Data Entrada deve ser informada."},
      {"16/03/2024", "1",
       " - Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {"15/03/2024", "0", " - Operação não realizada! Categoria de Entrada deve ser informada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    f.edt_Data->SetText(c.data);
    f.edt_CategoriaEntrada->SetText(c.categoria);
    f.SeqCategoriaEntrada = Variant();
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
  }
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
}

TEST_F(MapeamentoV3Test, AnUnknownIssuerOrAnotherLayoutStopsBeforeAnythingIsMapped) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = NULL WHERE ID_ENTIDADE = 151");
  EXPECT_THROW(
      {
        try {
          Abre(nfe1);
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(), "Entidade não cadastrada");
          throw;
        }
      },
      Exception);
  std::string v310 = nfe1;
  v310 = StringReplace(v310, "versao=\"4.00\"", "versao=\"3.10\"", true, false);
  EXPECT_THROW(Abre(v310), Exception);
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// The list's XML tab opens the form on the document it holds; the saved
// note is handed to the list and opened on the detail screen.
class MapeamentoPelaListaTest : public DocumentosDestinadosTest {
 protected:
  MapeamentoPelaListaTest() {
    InsereCadastros(db);
    InsereDePara(db, false);
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
        "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
        "'CX-100')");
  }
};

TEST_F(MapeamentoPelaListaTest, TheXmlTabShowsTheFormAndTheSavedNoteOpensOnTheDetail) {
  const std::string xml = NFe(
      601,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "3.0000", "100.0000000000", "300.00", kIcms00}},
      "300.00", "");
  Insere({1, "NFE", "AUTORIZADA", "S", "S", xml});
  AbreAba();
  Marca(1);
  bool mostrou = false;
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
      [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
        mostrou = true;
        EXPECT_EQ(f.CodigoEmpresa, 1);
        EXPECT_EQ(f.UfEmpresa, "MG");
        f.edt_Data->SetText("15/03/2024");
        f.edt_CategoriaEntrada->SetText("1");
        f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
        // Saved whether or not the detail screen manages to close it.
        ui.expectBox("Documento 601 - ").containing();
        f.B_GravaClick(f.B_Grava);
      });
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_EQ(d.Nota()->FieldByName("NOTA_ENTRADA")->AsInteger(), 601);
    // Nothing was typed on the note just saved: leaving it asks nothing.
    d.B_Sair->userClick();
  });
  lista->b_importa_nota->userClick();
  EXPECT_TRUE(mostrou);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 601"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_ENTRADA"), 1);
}

// A carrier whose freight is billed by rule gets the rule's instalments,
// the first of several approved, the last taking what rounding leaves.
TEST_F(MapeamentoV3Test, ACarrierBilledByRuleGetsTheRulesInstalments) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1",
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
           "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, FRETE) VALUES (3, 'FRETE', 3, 0, 1, 1)",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS) VALUES (1, 170, 'TRANSPORTES MINAS', 5)",
           "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (1, 5, 1, 33.333, 10), "
           "(2, 5, 2, 66.667, 40)",
           "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
           "CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (101, 3, 'FRETE', 2001, 'SV', '000', '003', "
           "'70')",
           "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 3, '5352', '1352')",
       })
    db.exec(sql);
  auto& f = Abre(CTe(191, "1000.01"), "CTE");
  EXPECT_EQ(f.RxMTitulos->RecordCount(), 1);  // the invoice, before the category
  Categoria(f, "15/03/2024", 3);
  EXPECT_FALSE(f.btnIncluiTitulo->Enabled());
  ui.expectBox("Documento 191 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // 33.333% of 1000.01 is 333.33, due 10 days after the 12th; the last takes
  // the 666.68 left, due after 40.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR || ':' || DATA_VENCIMENTO || "
                  "':' || NVL(SITUACAO_APROVACAO, '-'), ' ') FROM (SELECT * FROM "
                  "VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "191-1:333,33:45373:A 191-2:666,68:45403:P");
}

// A CT-e names the notes it carries: each must already be a closed note of
// the company, and the category relates them to the new note.
TEST_F(MapeamentoV3Test, ACTeNeedsTheClosedNotesItCarriesAndIsRelatedToThem) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (101, 1, 'FRETE', 2001, 'SV', '000', '003', "
      "'70')");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  const std::string carregada = Chave(31, "2403", kCnpjEmbalagens, 55, 1, 501);
  const std::string xml = CTe(190, "100.00", carregada);
  {
    auto& f = Abre(xml, "CTE");
    EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("NotaEntradaNaoEncontrada")->AsInteger(), 1);
    EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("Nota")->AsInteger(), 501);
    EXPECT_TRUE(f.pnlDocumentosReferenciados->Visible());
    Categoria(f, "15/03/2024", kCompra);
    ui.expectDlg(mtError,
                 "Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota "
                 "informada em \"Documentos Referenciados\"!\rChave de acesso: " +
                     carregada + "\rÉ necessário fazer a entrada dessa nota primeiro.");
    EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
    EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
    f.Free();
  }
  InsereNota({900,
              501,
              "F",
              kHoje,
              kEmbalagens,
              1,
              kCompra,
              {{"CHAVE_ACESSO_NFE", "'" + carregada + "'"}}});
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, "
      "TIPO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (1, 1, :C, 0, 900)",
      {{"C", Variant(carregada)}});
  auto& f = Abre(xml, "CTE");
  EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("NotaEntradaNaoEncontrada")->AsInteger(), 0);
  Categoria(f, "15/03/2024", kCompra);
  ui.expectBox("Documento 190 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT TIPO || ':' || MODELO || ':' || NOTA_ENTRADA_RELACIONADA || ':' || "
                  "CHAVE_ACESSO FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"),
            "E:NFE:900:" + carregada);
}

// The XML source dialog opens the form it finds registered for the current
// layouts, with the whole context the load relies on.
TEST_F(MapeamentoV3Test, TheXmlSourceDialogOpensTheRegisteredForm) {
  struct Dialogo : TF_Dados_XML_Novo {
    using TF_Dados_XML_Novo::AbreMapeamento;
    using TF_Dados_XML_Novo::TF_Dados_XML_Novo;
  };
  auto* dialogo = make<Dialogo>(&Application(), "F_Dados_XML_Novo");
  TDocumentoXMLImportado doc;
  doc.Especie = "NFE";
  doc.Versao = "4.00";
  doc.Texto = nfe1;
  doc.ChaveAcesso = "chave";
  doc.CodigoEmpresa = Variant(1);
  doc.UfEmpresa = "MG";
  bool mostrou = false;
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
      [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
        mostrou = true;
        EXPECT_EQ(f.CodigoEmpresa, 1);
        EXPECT_EQ(f.UfEmpresa, "MG");
        EXPECT_EQ(f.nChaveAcesso, "chave");
        EXPECT_EQ(f.L_Documento->Caption, "501");
        f.B_Sair->userClick();
      });
  dialogo->AbreMapeamento("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", doc);
  EXPECT_TRUE(mostrou);
  dialogo->Free();
}

// The list's Multi CT-e import drives the form without showing it: the CT-e
// of the freight platform becomes a note mapped by the automatic rules and
// the category's freight parameter, and what the detail screen could not
// close is written to the CT-e's row, the note kept.
TEST_F(MapeamentoV3Test, TheMultiCTeImportSavesTheCarriersCTeSilently) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45292",
           "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = "
           "1, MULTICTE_COMP_CATEGORIA = 1, MULTICTE_CONTA_CONTABIL = 70 WHERE CODIGO_EMPRESA = 1",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (70, 1, 41, 'FRETES')",
           "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA) "
           "VALUES (101, 1, 'Frete', 2001, 'SV')",
           "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, CODIGO_NATUREZA_OPERACAO, "
           "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_ICMS) VALUES (31, 1, 'MG', 'MG', 1352, "
           "'000', 12, 1)",
           "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (32, 1, "
           "'003', 0)",
           "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, "
           "ALIQUOTA_COFINS) VALUES (33, 1, '70', 0, 0)",
       })
    db.exec(sql);
  const std::string chave = Chave(31, "2403", kCnpjTransportadora, 57, 1, 181);
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, PROTOCOLO_INTEGRACAO, CTE_NUMERO, "
      "CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO) "
      "VALUES (1, 'P1', 181, '1', :C, :D, 'A', :X, 0)",
      {{"C", Variant(chave)},
       {"D", Variant(TDateTime(kHoje - 1))},
       {"X", Variant(CTe(181, "95.50"))}});
  AbreLista();
  lista->cxDataInicialMultiCTE->SetText("01/03/2024");
  lista->pgPrincipal->userSelect(lista->tsMultiCte);
  ASSERT_TRUE(lista->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", Variant(1)));
  lista->btnImportarMultiCTE->userClick();
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || VALOR_TOTAL || '|' || "
                  "DATA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|70|95,5|14/03/2024");
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_NATUREZA_OPERACAO || ':' || "
                  "IMPOSTO_AUTOMATICO || ':' || VALOR_ICMS_NFE FROM VORTA_MAT.ITEM_ENTRADA"),
            "2001:1352:0:11,46");
  // Charged to the account of the company's Multi CT-e settings.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || VALOR FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "2001:41:95,5");
  EXPECT_EQ(Texto("SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE"),
            "Multi CTe importado com inconsistências");
  EXPECT_FALSE(ImportacaoSilenciosa);
  FechaLista();
}

}  // namespace

}  // namespace vorta

// ---- the documents a note settles

namespace vorta {
namespace {

class VinculosV3Test : public MapeamentoV3Test {
 protected:
  // A category of purchases that asks for the given document.
  void CategoriaQueExige(int codigo, const std::string& coluna) {
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
        "DESCRICAO, ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, " +
            coluna + ") VALUES (:C, 'COMPRA COM VINCULO', 1, 0, 1, 0, 1)",
        {{"C", Variant(codigo)}});
    InsereDePara(db, true, codigo);
  }
  void Escolhe(const std::string& texto) {
    ui.onModal<TF_PesquisaGlobal5>([texto](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText(texto);
      p.B_Localiza->userClick();
    });
  }
  static void Mapeia(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  }
};

// With several open advances the clerk picks them in the advance dialog:
// paid ones only, never more than the note, each once.
TEST_F(VinculosV3Test, SeveralAdvancesArePickedInTheDialogWithinTheNotesTotal) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ORIGEM, "
      "VALOR, CODIGO_EMPRESA, NUMERO_TITULO, DATA_VENCIMENTO, DATA_BAIXA, SITUACAO_APROVACAO) "
      "VALUES (901, 51, 'A', 200, 1, 'ADT-1', 45341, 45341, 'A'), "
      "(902, 51, 'A', 250, 1, 'ADT-2', 45342, 45342, NULL), "
      "(903, 51, 'T', 900, 1, 'ADT-3', 45343, 45343, NULL), "
      "(904, 51, 'A', 100, 1, 'ADT-4', 45344, NULL, NULL)");
  ui.expectDlg(mtConfirmation,
               "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar "
               "os títulos para adicionar na Nota Entrada?")
      .reply(mrYes);
  using Dialogo = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
  ui.onModal<Dialogo>([&](Dialogo& d) {
    TcxGridDBTableView* v = d.view_Titulo_Adiantamento;
    ASSERT_EQ(v->RowCount(), 4);
    auto escolhe = [&](std::initializer_list<int> linhas) {
      bool primeira = true;
      for (int l : linhas) {
        v->userClickRow(l, primeira ? ssNone : ssCtrl);
        primeira = false;
      }
    };
    // 250.00 and 900.00 are more than the note's 1,060.00.
    escolhe({1, 2});
    ui.expectDlg(mtWarning,
                 "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                 "superior ao valor total da nota!");
    d.btnAdicionaVencimento->userClick();
    // An advance not paid yet stops the click before anything is added.
    escolhe({0, 3});
    ui.expectDlg(mtError,
                 "O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-4) "
                 "para poder inclui-lo nos Vencimentos desta Nota!");
    d.btnAdicionaVencimento->userClick();
    EXPECT_TRUE(d.Titulos->IsEmpty());
    escolhe({0, 1});
    d.btnAdicionaVencimento->userClick();
    // The titles added leave the list.
    EXPECT_EQ(v->RowCount(), 2);
    d.B_Sair->userClick();
  });
  auto& f = Abre(nfe1);
  std::string titulos;
  TMemTable* t = f.RxMTitulos;
  for (t->First(); !t->Eof(); t->Next())
    titulos += t->FieldByName("NumeroDuplicata")->AsString() + ":" +
               t->FieldByName("Valor")->AsString() + ":" +
               t->FieldByName("Adiantamento")->AsString() + ":" +
               t->FieldByName("Aprovado")->AsString() + " ";
  // Each instalment carries half of the 450.00 advanced.
  EXPECT_EQ(titulos, "ADT-1:200:1:1 ADT-2:250:1:0 001:305:0:0 002:305:0:0 ");
}

TEST_F(VinculosV3Test, AnOrderIsLinkedByYearAndNumberAndSpreadsItsDirectMaterial) {
  InsereDePara(db, true);
  for (const char* sql : {
           // Order 15 of 2024 bought the labels for two requisitions; its
           // namesake of 2023 is another supplier's business.
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, NUMERO_PROCESSO, "
           "ANO_PROCESSO, VALOR_TOTAL, ENVIADA, APROVADO, DIRETA) VALUES "
           "(15, 2024, 1, 51, DATE '2024-03-01', 'OC-9', 5, 2024, 1000, 1, 'S', 0), "
           "(15, 2023, 1, 51, DATE '2023-03-01', 'OC-3', 6, 2023, 999, 1, 'S', 0)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
           "APROVADO, ID_ITEM_COMPRA) VALUES (15, 2024, 1002, 3, 0, 100, 300, 1, 1), "
           "(15, 2024, 1002, 7, 0, 100, 700, 1, 2), (15, 2023, 1002, 1, 0, 999, 999, 1, 3)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO) "
           "VALUES (1, 1, 2, 7, 0, 1002, 5, 2024), (2, 2, 2, 8, 55, 1002, 5, 2024), "
           "(3, 3, 2, 9, 0, 1002, 6, 2023)",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(7, 'MANUTENCAO', 1), (8, 'OBRAS', 1), (9, 'OUTRO', 1)",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
           "(55, 'CALDEIRA', 1)",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  ASSERT_TRUE(f.gbOrdemCompra->Visible());
  Escolhe("2024/15");
  f.b_add_ordem->userClick();
  EXPECT_EQ(f.Memo_OrdemCompra->Text(), "2024/15");
  ASSERT_EQ(f.RxMemoryOrdemCompra->RecordCount(), 1);
  EXPECT_EQ(f.RxMemoryOrdemCompra->FieldByName("CODIGO_EMPENHO")->AsString(), "");
  EXPECT_EQ(f.BuscaNumeroOrdemCompra("2024/15"), "OC-9");

  // The labels are stocked, but this order bought them for requisitions of
  // type 2: chosen in the grid they become a direct application, spread as
  // the requisitions were valued (60.00 as 30% and 70%).
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("ET-7")));
  const int linha = f.RxMemoryData->RecNo() - 1;
  auto* coluna = f.cxGrid1DBBandedTableView1->GetColumnByFieldName("ProdutoPara");
  // The search offers the labels of the order and of the register.
  auto escolheEtiqueta = [&] {
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText("ETIQUETA");
      p.B_Localiza->userClick();
      ASSERT_EQ(p.Query->RecordCount(), 2);
      p.DBGrid1->userClickRow(1);
      p.DBGrid1DblClick(p.DBGrid1);
    });
    f.cxGrid1DBBandedTableView1->userClickCellButton(linha, coluna);
  };
  escolheEtiqueta();
  EXPECT_EQ(Grade(f, "ET-7", "ProdutoPara"), "1002");
  EXPECT_EQ(Grade(f, "ET-7", "AplicacaoDireta"), "1");
  auto distribuicao = [&] {
    std::string s;
    TMemTable* d = f.RxMDistribuicaoCusto;
    for (d->First(); !d->Eof(); d->Next())
      s += d->FieldByName("ProdutoPara")->AsString() + ":" +
           d->FieldByName("CodigoContaContabil")->AsString() + ":" +
           d->FieldByName("ContaContabil")->AsString() + ":" +
           d->FieldByName("CodigoObjetoCusto")->AsString() + ":" +
           d->FieldByName("Valor")->AsString() + " ";
    return s;
  };
  EXPECT_EQ(distribuicao(), "1002:7:MANUTENCAO::18 1002:8:OBRAS:55:42 ");
  // Chosen again, the material keeps the spread it has.
  escolheEtiqueta();
  EXPECT_EQ(distribuicao(), "1002:7:MANUTENCAO::18 1002:8:OBRAS:55:42 ");

  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA, ' ') FROM "
                  "VORTA_MAT.ORDEM_COMPRA_ENTREGUE"),
            "2024/15");
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || "
                  "IFNULL(CODIGO_OBJETO_CUSTO, '') || ':' || VALOR, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO)"),
            "1002:7::18 1002:8:55:42");
  // The labels brought are received on the order's lines, not on its
  // namesake of 2023.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ID_ITEM_COMPRA || ':' || NVL(QUANTIDADE_RECEBIDA, 0), ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.ITEM_COMPRA ORDER BY ID_ITEM_COMPRA)"),
            "1:3 2:7 3:0");
}

TEST_F(VinculosV3Test, ABulletinOfTheIssuersClientIsAttachedAndTakenByTheNote) {
  CategoriaQueExige(4, "SOLICITAR_BOLETIM_OCORRENCIA");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-03-01'");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
      "(3, 'CARTAO', 'CT')");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_ESPECIE_COBRANCA) "
      "VALUES (3000, 1, 3)");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 4);
  ASSERT_TRUE(f.gbBoletimOcorrencia->Visible());
  ASSERT_TRUE(f.GRB_RegraFinanceira->Visible());
  // The issuer is no client yet.
  ui.expectDlg(mtWarning, "Cliente não encontrado! ");
  f.btnAdicionaBO->userClick();
  EXPECT_TRUE(f.RxMemoryBO->IsEmpty());

  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
          "VALUES (61, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')",
          "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
          "SEQUENCIAL_PEDIDO, OPERACAO, CODIGO_EMPRESA, DATA, CODIGO_CLIENTE, "
          "GERA_RECEPCAO_FISICA, NOTA_ENTRADA) VALUES "
          "(900, 3000, 'I', 1, DATE '2024-03-05', 61, 1, 0), (901, 3001, 'P', 1, DATE '2024-03-06', 61, 0, 0)",
          "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
          "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 900, 3000)",
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "CODIGO_EMPRESA) VALUES (8000, 4455, 3000, 1)",
      })
    db.exec(sql);
  // A bulletin without items is refused.
  Escolhe("901");
  ui.expectDlg(
      mtWarning,
      "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
  f.btnAdicionaBO->userClick();
  EXPECT_TRUE(f.RxMemoryBO->IsEmpty());
  // Each add appends, even of the same bulletin; a delete asks first.
  for (int i = 0; i < 2; ++i) {
    Escolhe("900");
    f.btnAdicionaBO->userClick();
  }
  ASSERT_EQ(f.RxMemoryBO->RecordCount(), 2);
  TMemTable* bo = f.RxMemoryBO;
  EXPECT_EQ(bo->FieldByName("NF")->AsString() + "|" +
                bo->FieldByName("TIPO_DEVOLUCAO")->AsString() + "|" +
                bo->FieldByName("DESC_RECEPCAO_FISICA")->AsString() + "|" +
                bo->FieldByName("SEQUENCIAL_PEDIDO")->AsString(),
            "4455|Integral|Sim|3000");
  ui.expectDlg(mtConfirmation, "Confirma exclusão do registro selecionado?").reply(mrNo);
  f.btnExcluiBO->userClick();
  ui.expectDlg(mtConfirmation, "Confirma exclusão do registro selecionado?").reply(mrYes);
  f.btnExcluiBO->userClick();
  EXPECT_EQ(f.RxMemoryBO->RecordCount(), 1);

  Mapeia(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || (SEQUENCIAL_NOTA_ENTRADA = (SELECT "
                  "SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA)) FROM "
                  "VORTA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 900"),
            "1|1");
  // Under the new financial rule, the return of an order paid by card is
  // refunded.
  EXPECT_EQ(Texto("SELECT REGRA_FINANCEIRA_DEVOLUCAO FROM VORTA_MAT.NOTA_ENTRADA"), "R");
}

TEST_F(VinculosV3Test, TheContractAndItsInstalmentComeFromTheSuppliersOpenTitles) {
  CategoriaQueExige(5, "CONTRATO_DESPESA");
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO) VALUES (1, 'SERVICOS')",
          "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, ID_TIPO_CONTRATO, "
          "CODIGO_FORNECEDOR) VALUES (30, 'MANUTENCAO PREDIAL', 1, 51)",
          "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
          "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ID_CONTRATO, DATA_BAIXA) "
          "VALUES (7001, 1, 51, 'CT30-1', DATE '2024-03-20', 1060, 30, NULL), "
          "(7002, 1, 51, 'CT30-2', DATE '2024-04-20', 1060, 30, NULL), "
          "(7003, 1, 51, 'CT30-0', DATE '2024-02-20', 1060, 30, DATE '2024-02-20')",
      })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 5);
  ASSERT_TRUE(f.gbContrato->Visible());
  // A text that is no contract clears the area without a word.
  for (const char* texto : {"abc", "0"}) {
    f.txtContrato->Caption = "X";
    f.edtContrato->SetText(texto);
    f.edtContratoExit(f.edtContrato);
    EXPECT_EQ(f.edtContrato->Text(), "") << texto;
    EXPECT_EQ(f.txtContrato->Caption, "") << texto;
  }
  Escolhe("30");
  f.btnContrato->userClick();
  EXPECT_EQ(f.edtContrato->Text(), "30");
  EXPECT_EQ(f.txtContrato->Caption, "MANUTENCAO PREDIAL");
  Escolhe("CT30-1");
  f.btnParcela->userClick();
  EXPECT_EQ(f.NumeroTitulo, "CT30-1");
  EXPECT_EQ(f.SeqTituloPagar, 7001);
  EXPECT_EQ(f.edtDataVencimento->Text(), "20/03/2024");
  EXPECT_EQ(f.txtValor->Caption, "1.060,00");
  // The instalment may fall due on the entry day, not before.
  f.edtDataVencimento->SetText("15/03/2024");
  f.edtDataVencimentoExit(f.edtDataVencimento);
  f.edtDataVencimento->SetText("14/03/2024");
  ui.expectDlg(mtWarning,
               "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
               "parcela do título do contrato!");
  try {
    f.edtDataVencimentoExit(f.edtDataVencimento);
    ADD_FAILURE() << "accepted";
  } catch (const EAbort&) {
  }
  f.edtDataVencimento->SetText("20/03/2024");

  Mapeia(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT ID_CONTRATO || '|' || VENCIMENTO_PARCELA FROM VORTA_MAT.NOTA_ENTRADA"),
            "30|20/03/2024");
}

TEST_F(VinculosV3Test, ACattleOrderOfValueIsAttachedAndLinkedToTheNote) {
  CategoriaQueExige(6, "EXIGE_ORDEM_COMPRA_ANIMAIS");
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (80, 150)",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
           "ID_PECUARISTA) VALUES (81, 150, 'FAZENDA BOA VISTA', 80)",
           "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
           "VALOR_TOTAL, DATA_EMISSAO) VALUES (500, 81, 15000, DATE '2024-03-01'), "
           "(501, 81, 0, DATE '2024-03-02')",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 6);
  ASSERT_TRUE(f.gbOrdemCompraAnimais->Visible());
  // The seller's order of value 0 is not offered, so the search is left
  // with one row.
  Escolhe("FRIGORIFICO");
  f.btnAdicionaOcAnimais->userClick();
  ASSERT_EQ(f.RxMemoryOcAnimais->RecordCount(), 1);
  TMemTable* o = f.RxMemoryOcAnimais;
  EXPECT_EQ(o->FieldByName("ID_ORDEM_COMPRA_GADO")->AsString() + "|" +
                o->FieldByName("PECUARISTA")->AsString() + "|" +
                o->FieldByName("PROPRIEDADE")->AsString() + "|" +
                o->FieldByName("VALOR_TOTAL")->AsString(),
            "500|FRIGORIFICO BOI GORDO|FAZENDA BOA VISTA|15000");
  Mapeia(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ID_ORDEM_COMPRA_GADO) FROM "
                  "VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"),
            "500");
}

TEST_F(VinculosV3Test, ARemittanceNoteMustBeTheSuppliersStorageRemittanceOfTheMaterial) {
  InsereDePara(db, true);
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
          "VALUES (61, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')",
          "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
          "REMESSA_ARMAZENAGEM) VALUES (9, 'REMESSA PARA ARMAZENAGEM', 1), (10, 'VENDA', 0)",
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
          "SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES "
          "(8100, 7788, 1, 'I', 61, 9), (8101, 7789, 1, 'I', 61, 10), (8102, 7790, 1, 'C', 61, 9), "
          "(8103, 7791, 1, 'I', 60, 9)",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "CODIGO_MATERIAL) VALUES (1, 1, 'CAIXA', 1001)",
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
          "SEQUENCIAL_PRODUTO) VALUES (1, 8100, 1), (2, 8101, 1), (3, 8102, 1), (4, 8103, 1)",
      })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  struct Caso {
    const char *de, *nota, *sequencial;
  };
  for (const Caso& c : {Caso{"CX-100", "7788", "8100"},
                        {"ET-7", "7788", nullptr},    // another material
                        {"CX-100", "7789", nullptr},  // not a storage remittance
                        {"CX-100", "7790", nullptr},  // cancelled
                        {"CX-100", "7791", nullptr},  // another client's
                        {"CX-100", "9999", nullptr}}) {
    SCOPED_TRACE(std::string(c.de) + " " + c.nota);
    TMemTable* r = f.RxMemoryData;
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant(c.de)));
    r->Edit();
    r->FieldByName("NotaRemessa")->SetAsString(c.nota);
    if (c.sequencial) {
      r->Post();
      EXPECT_EQ(Grade(f, c.de, "SequencialNotaSaida"), c.sequencial);
    } else {
      try {
        r->Post();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Nota Remessa inválido ou não localizada.");
      }
      EXPECT_TRUE(r->FieldByName("SequencialNotaSaida")->IsNull());
      r->Cancel();
    }
  }
  // Emptied, the row forgets its remittance.
  Corrige(f, "CX-100", {{"NotaRemessa", ""}});
  EXPECT_EQ(Grade(f, "CX-100", "SequencialNotaSaida"), "");
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// What the clerk types in the grid is checked cell by cell; the searches
// of the columns fill them.
TEST_F(VinculosV3Test, TheGridChecksWhatIsTypedAndItsColumnsSearch) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
      "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('020', 1, 0)");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
      "CODIGO_TIPO_TRIBUTACAO, OPERACAO, ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO, "
      "ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) VALUES "
      "('51', 1, 'E', 1.65, 0.65, NULL, 3), ('52', 1, 'E', NULL, NULL, NULL, NULL)");
  db.exec(
      "UPDATE VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SET DESCRICAO = 'ENTRADA ISENTA' WHERE "
      "CODIGO_SITUACAO_IPI = '003'");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  TcxGridDBTableView* grade = f.cxGrid1DBBandedTableView1;
  auto coluna = [&](const char* campo) { return grade->GetColumnByFieldName(campo); };
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("CX-100")));
  const int linha = f.RxMemoryData->RecNo() - 1;
  auto digita = [&](const char* campo, const std::string& texto) {
    grade->userTypeCell(linha, coluna(campo), texto);
    if (f.RxMemoryData->State() != dsBrowse) f.RxMemoryData->Cancel();
  };

  // Entry CFOPs: one of the operation's direction passes; one of the other
  // direction says so; an unknown one is refused.
  struct Cfop {
    const char* digitado;
    const char* erro;
  };
  for (const Cfop& c :
       {Cfop{"2101",
             " - O CFOP informado 2101 está inválido para esta operação! Somente é permitido "
             "gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
        {"1999", "CFOP Inválido, ou não cadastrado!"},
        {"1101", nullptr}}) {
    SCOPED_TRACE(c.digitado);
    digita("CfopPara", c.digitado);
    const auto erros = takeErrors();
    if (c.erro) {
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Shown, c.erro);
      EXPECT_EQ(Grade(f, "CX-100", "CfopPara"), "1101");  // the mapped one stays
    } else {
      EXPECT_TRUE(erros.empty());
    }
  }

  // "% Redução" only for an ICMS situation that reduces its base.
  struct Reducao {
    const char* icms;
    const char* erro;
  };
  for (const Reducao& c :
       {Reducao{"",
                "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"},
        {"000", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"},
        {"020", nullptr}}) {
    SCOPED_TRACE(c.icms);
    Corrige(f, "CX-100", {{"IcmsPara", c.icms}, {"ReducaoIcms", ""}});
    if (c.erro) ui.expectDlg(mtError, c.erro);
    digita("ReducaoIcms", "10");
    EXPECT_EQ(Grade(f, "CX-100", "ReducaoIcms"), c.erro ? "" : "10");
  }

  // A PIS/COFINS situation brings its default rates (non-cumulative first)
  // and, for a rate above 0, the item's net value as base; without rates
  // the row keeps its own.
  digita("CofinsPara", "51");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaPis") + "|" + Grade(f, "CX-100", "AliquotaCofins"),
            "1,65|3");
  digita("CofinsPara", "52");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaPis") + "|" + Grade(f, "CX-100", "AliquotaCofins"),
            "1,65|3");

  // A factor typed over the material's: 2.5 on 10 boxes.
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  Corrige(f, "CX-100", {{"FatorConversao", "2,5"}});
  EXPECT_EQ(
      Grade(f, "CX-100", "QuantidadeConvertida") + "|" + Grade(f, "CX-100", "QuantidadeCompra"),
      "25|10");

  // F3 runs the focused column's search; a column without one does nothing.
  Word f3 = 114;
  grade->SetFocusedColumn(coluna("IpiPara"));
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    p.Word_Search->typeText("ISENT");
    p.B_Localiza->userClick();
  });
  f.cxGrid1DBBandedTableView1EditKeyDown(f.cxGrid1, f3, ssNone);
  EXPECT_EQ(Grade(f, "CX-100", "IpiPara"), "003");
  grade->SetFocusedColumn(coluna("ProdutoDescricao"));
  f.cxGrid1DBBandedTableView1EditKeyDown(f.cxGrid1, f3, ssNone);
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// The hidden "&Imprimir Divergencias" previews today's divergences of the
// form's company alone.
TEST_F(VinculosV3Test, TheDivergenceReportListsTodaysDivergencesOfTheCompany) {
  const TDateTime hoje = DateOf(Date());
  db.exec("INSERT INTO VORTA_MAT.DIVERGENCIAS_SEFAZ VALUES (301, 'IRREGULARIDADE FISCAL')");
  db.exec(
      "INSERT INTO VORTA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO, "
      "USUARIO_IMPORTACAO, CHAVE_NFE, CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) VALUES "
      "(1, :HOJE, 'ANA', 'K1', 1, 301), (2, :ONTEM, 'ANA', 'K2', 1, 301), "
      "(3, :HOJE, 'ANA', 'K3', 2, 301)",
      {{"HOJE", Variant(TDateTime(hoje.Value + 0.5))},
       {"ONTEM", Variant(TDateTime(hoje.Value - 0.5))}});
  auto& f = Abre(nfe1);
  EXPECT_FALSE(f.B_Novo->Visible());
  std::vector<std::string> linhas;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    TBandedReport* r = p.ppViewer1->Report();
    EXPECT_EQ(r->Name, "ppRDivergencia");
    auto* dados = dynamic_cast<TDataSetPipeline*>(r->DataPipeline);
    ASSERT_NE(dados, nullptr);
    for (dados->First(); !dados->Eof(); dados->Next())
      linhas.push_back(dados->FieldText("CHAVE_NFE") + ":" + dados->FieldText("DESCRICAO_SEFAZ"));
    p.B_Sair->userClick();
  });
  f.B_NovoClick(f.B_Novo);
  EXPECT_EQ(linhas, std::vector<std::string>{"K1:IRREGULARIDADE FISCAL"});
}

}  // namespace
}  // namespace vorta

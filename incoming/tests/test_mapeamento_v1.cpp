// The mapping form of the first layouts: a supplier's NF-e 2.00 or a
// carrier's CT-e 1.04 becomes an incoming note with its items and titles,
// and what the clerk chose is learned for the next document.
#include <filesystem>
#include <string>
#include <vector>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/tests/PlanCheck.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming/tests/PastaCTeXML.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"

namespace vorta {

namespace {

using edoc::ManagerEdocStandIn;

// The supplier EMBALAGENS (51, entity 151) of the fixture.
constexpr const char* kCnpjEmbalagensV1 = "77888999000100";
// A carrier registered as supplier 70 on entity 170: the two numbers differ.
constexpr const char* kCnpjTransportadoraV1 = "33444555000166";
const std::string kChaveNFe = "31120377888999000100550010000005011000000011";

const char* const kTributadoV1 =
    "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>1000.00</vBC>"
    "<pICMS>18.00</pICMS><vICMS>180.00</vICMS></ICMS00></ICMS>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>5.00</pIPI>"
    "<vIPI>50.00</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>1.65</pPIS><vPIS>16.50</vPIS></PISAliq>"
    "</PIS><COFINS><COFINSAliq><CST>01</CST><vBC>1000.00</vBC><pCOFINS>7.60</pCOFINS>"
    "<vCOFINS>76.00</vCOFINS></COFINSAliq></COFINS>";

const char* const kIsentoV1 =
    "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"
    "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
    "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";

// An NF-e of layout 2.00: the emission day in dEmi, two items, two
// instalments and a long complementary text.
std::string NFe200() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<nfeProc versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
         "<infNFe Id=\"NFe" +
         kChaveNFe +
         "\" versao=\"2.00\"><ide><cUF>31</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie>"
         "<nNF>501</nNF><dEmi>2024-03-10</dEmi><tpNF>1</tpNF></ide><emit><CNPJ>" +
         std::string(kCnpjEmbalagensV1) +
         "</CNPJ><xNome>EMBALAGENS</xNome><enderEmit><UF>MG</UF></enderEmit></emit>"
         "<dest><CNPJ>11222333000181</CNPJ><xNome>FRIGORIFICO MODELO LTDA</xNome></dest>"
         "<det nItem=\"1\"><prod><cProd>CX-100</cProd><cEAN/><xProd>CAIXA PAPELAO</xProd>"
         "<NCM>48191000</NCM><CFOP>5101</CFOP><uCom>CX</uCom><qCom>10.0000</qCom>"
         "<vUnCom>100.00</vUnCom><vProd>1000.00</vProd><vDesc>1.50</vDesc><indTot>1</indTot></prod>"
         "<imposto>" +
         kTributadoV1 +
         "</imposto></det><det nItem=\"2\"><prod><cProd>ET-7</cProd><cEAN/>"
         "<xProd>ETIQUETA TERMICA</xProd><NCM>48211000</NCM><CFOP>5101</CFOP><uCom>RL</uCom>"
         "<qCom>2.5000</qCom><vUnCom>24.00</vUnCom><vProd>60.00</vProd><indTot>1</indTot></prod>"
         "<imposto>" +
         kIsentoV1 +
         "</imposto></det><total><ICMSTot><vBC>1000.00</vBC><vICMS>180.00</vICMS><vProd>1060.00"
         "</vProd><vDesc>1.50</vDesc><vIPI>50.00</vIPI><vNF>1108.50</vNF></ICMSTot></total>"
         "<transp><modFrete>0</modFrete><vol><esp>CAIXA</esp><pesoL>10.000</pesoL>"
         "<pesoB>12.500</pesoB></vol></transp><cobr><dup><nDup>001</nDup><dVenc>2024-04-10</dVenc>"
         "<vDup>530.10</vDup></dup><dup><nDup>002</nDup><dVenc>2024-05-10</dVenc>"
         "<vDup>529.90</vDup></dup></cobr><infAdic><infCpl>" +
         std::string(6000, 'X') + "</infCpl></infAdic></infNFe></NFe></nfeProc>";
}

// A CT-e of layout 1.04 with two price components, a producer's note and an
// NF-e carried under the sender, and the invoice of the freight.
std::string CTe104() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe>"
         "<infCte Id=\"CTe31240333444555000166570010000001771000000011\" versao=\"1.04\"><ide>"
         "<cUF>31</cUF><CFOP>5352</CFOP><mod>57</mod><serie>1</serie><nCT>177</nCT>"
         "<dhEmi>2024-03-12T08:00:00</dhEmi><toma03><toma>2</toma></toma03></ide><emit><CNPJ>" +
         std::string(kCnpjTransportadoraV1) +
         "</CNPJ><xNome>TRANSPORTES MINAS</xNome></emit><rem><CNPJ>44555666000199</CNPJ>"
         "<infNF><mod>04</mod><serie>2</serie><nDoc>881</nDoc><dEmi>2024-03-11</dEmi>"
         "<vNF>900.00</vNF></infNF><infNFe><chave>" +
         std::string(44, '7') +
         "</chave></infNFe></rem><receb><CNPJ>11222333000181</CNPJ></receb>"
         "<dest><CNPJ>11222333000181</CNPJ></dest><vPrest><vTPrest>120.00</vTPrest>"
         "<vRec>120.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>100.00</vComp></Comp>"
         "<Comp><xNome>Pedagio</xNome><vComp>20.00</vComp></Comp></vPrest><imp><ICMS><ICMS00>"
         "<CST>00</CST><vBC>120.00</vBC><pICMS>12.00</pICMS><vICMS>14.40</vICMS></ICMS00></ICMS>"
         "</imp><infCTeNorm><cobr><fat><nFat>177</nFat><vOrig>120.00</vOrig></fat></cobr>"
         "</infCTeNorm></infCte></CTe></cteProc>";
}

class MapeamentoV1Test : public IncomingTest {
 protected:
  MapeamentoV1Test() {
    for (const char* sql : {
             "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '77888999000100', ATIVA = 1 "
             "WHERE ID_ENTIDADE = 151",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
             "ATIVA) VALUES (170, 170, 'TRANSPORTES MINAS', '33444555000166', 'MG', 1)",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, "
             "CGC, UF, SITUACAO) VALUES (70, 170, 'TRANSPORTES MINAS', '33.444.555/0001-66', "
             "'MG', 'A')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, "
             "DESCRICAO) VALUES (3, 1, 'ALMOXARIFADO CENTRAL'), (4, 1, 'ALMOXARIFADO OBRAS')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('RL', 'ROLO'), ('SV', 'SERVICO')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES "
             "(1001, 'CAIXA PAPELAO 60X40', 'UN', 'D', 3, 0), "
             "(1002, 'ETIQUETA TERMICA', 'UN', 'D', 3, 0), "
             "(1003, 'ETIQUETA ANTIGA', 'UN', 'B', 3, 0), "
             "(2001, 'FRETE SOBRE COMPRAS', 'SV', 'D', 3, 0)",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(1001, 3, 1), (1002, 3, 1), (2001, 3, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (1001, 'CX', 10), (1002, 'RL', 12), (2001, 'SV', 1)",
             "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
             "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
             "TIPO_NATUREZA, OPERACAO) VALUES ('1101', 'COMPRA', 'DE', 'E'), "
             "('2101', 'COMPRA FORA', 'FE', 'E'), ('1352', 'FRETE', 'DE', 'E')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
             "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0), ('040', 2, 0)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, "
             "CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('000', 1, 'E'), ('003', 2, 'E')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E'), "
             "('70', 2, 0, 'E')",
             // What category 1 already translates of the supplier's codes.
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5101', '1101')",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (101, 1, '050', '000')",
             "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (101, 1, '01', '50')",
             "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
             "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
             "(1, 51, 1001, 'CX-100')",
         })
      db.exec(sql);
  }

  // The form as the XML source dialog opens it, bound and shown.
  TF_Nota_Entrada_DE_PARA_Produtos& Abre(const std::string& xml, const std::string& especie) {
    auto* f = TF_Nota_Entrada_DE_PARA_Produtos::CriaParaDocumento(&Application(), xml, especie, 1);
    f->ChaveNFe = kChaveNFe;
    f->FormShow(f);
    return *f;
  }
  static void Categoria(TF_Nota_Entrada_DE_PARA_Produtos& f, int categoria) {
    f.edt_Data->SetText("15/03/2024");
    f.edt_CategoriaEntrada->SetText(std::to_string(categoria));
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  }
  // What the clerk types in the row of `de` (the supplier's code or, for a
  // CT-e, the component's name).
  static void Corrige(TF_Nota_Entrada_DE_PARA_Produtos& f, const std::string& campoDe,
                      const std::string& de,
                      const std::vector<std::pair<std::string, std::string>>& campos) {
    TMemTable* r = f.RxMemoryData;
    ASSERT_TRUE(r->Locate(campoDe, Variant(de)));
    for (const auto& [campo, valor] : campos) {
      if (campo != "ProdutoPara") f.ValidaPara(campo, valor);
      r->Edit();
      r->FieldByName(campo)->SetAsString(valor);
      r->Post();
      if (campo == "ProdutoPara") f.BuscaDadosMaterial();
    }
  }
  // The label of the NF-e, unknown to the category, as the clerk maps it.
  static void CompletaEtiqueta(TF_Nota_Entrada_DE_PARA_Produtos& f) {
    Corrige(f, "ProdutoDe", "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", "040"},
             {"IpiPara", "003"},
             {"CofinsPara", "70"}});
  }
  std::string Grade(TF_Nota_Entrada_DE_PARA_Produtos& f, const std::string& campoDe,
                    const std::string& de, const std::string& campo) {
    TMemTable* r = f.RxMemoryData;
    if (!r->Locate(campoDe, Variant(de))) return "<sem linha>";
    return r->FieldByName(campo)->AsString();
  }
  std::string Texto(const std::string& sql) { return db.value(sql).AsString(); }
  // Every row the save may write, counted.
  std::string Escritos() {
    std::string s;
    for (const char* t :
         {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA", "VORTA_FIN.TITULO_PAGAR",
          "VORTA_MAT.MATERIAL_FORNECEDOR", "VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA",
          "VORTA_MAT.PARAMETRO_IMPORT_XML_CTE", "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"})
      s += std::to_string(db.count(t)) + " ";
    return s;
  }
};

TEST_F(MapeamentoV1Test, AnNFe200IsLoadedMappedAndSavedWithItsTitlesAndTheLearnedMapping) {
  // As a Windows tool writes it: CR LF, the last line ended too.
  const std::string nfe =
      StringReplace(NFe200(), "?><nfeProc", "?>\r\n<nfeProc", false, false) + "\r\n";
  auto& f = Abre(nfe, "NFE");
  EXPECT_EQ(TF_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML, "NFe");
  EXPECT_EQ(f.L_Remetente->Caption, "EMBALAGENS 10%_OFF");
  EXPECT_EQ(f.ChaveAcessoNFe, "NFe" + kChaveNFe);
  // Layout 2.00 dates the document in dEmi.
  EXPECT_EQ(f.edt_DataEmi->Text(), "10/03/2024");
  EXPECT_FALSE(f.edt_DataEmi->Enabled());
  EXPECT_EQ(f.PesoBruto, "12.500");
  EXPECT_EQ(f.pgcItens->ActivePage(), f.tsItensNota);
  EXPECT_TRUE(f.tsItensCompra->TabVisible);
  // The titles carry the supplier's code, not the issuer's entity id.
  ASSERT_EQ(f.RxMTitulos->RecordCount(), 2);
  f.RxMTitulos->First();
  EXPECT_EQ(f.RxMTitulos->FieldByName("Fornecedor")->AsFloat(), 51);
  EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "EMBALAGENS 10%_OFF");
  EXPECT_TRUE(f.RxMemoryData->IsEmpty());

  Categoria(f, kCompra);
  ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
  // The known code maps to its material, unit factor and warehouse.
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "ProdutoPara"), "1001");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "QuantidadeConvertida"), "100");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CodigoAlmoxarifado"), "3");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "IcmsDe"), "000");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "IpiPara"), "000");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "DescontoItem"), "1,5");
  // PIS 02, COFINS 01: the column shows the COFINS situation the
  // translation reads.
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CofinsDe"), "01");
  EXPECT_EQ(Grade(f, "ProdutoDe", "CX-100", "CofinsPara"), "50");
  // An unknown code leaves its Para side to the clerk.
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "IcmsDe"), "040");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "IpiDe"), "53");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "IcmsPara"), "");

  // A blocked material and codes outside the entry tables are refused.
  ui.expectBox("Material não existe ou está bloqueado!");
  Corrige(f, "ProdutoDe", "ET-7", {{"ProdutoPara", "1003"}});
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "ProdutoPara"), "");
  for (auto [campo, codigo, mensagem] : {std::tuple{"CfopPara", "2101", "CFOP inválido."},
                                         {"IcmsPara", "090", "ICMS inválido."},
                                         {"CofinsPara", "99", "PIS/Cofins inválido."}}) {
    ui.expectBox(mensagem);
    EXPECT_THROW(f.ValidaPara(campo, codigo), EAbort) << campo;
  }
  CompletaEtiqueta(f);
  // Factor 12 on 2.5 rolls.
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "QuantidadeConvertida"), "30");

  // Success is told once the note is committed, never before.
  AoPerguntar aoSucesso(ui, "Dados Importados com sucesso.", [&] {
    EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
    EXPECT_EQ(
        db.openSession()->Run("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").Rows[0][0].AsFloat(),
        1);
  });
  ui.expectBox("Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_TRUE(aoSucesso.Executou());

  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                  "CODIGO_EMPRESA || '|' || VALOR_TOTAL || '|' || TOTAL_PRODUTOS || '|' || "
                  "VALOR_SERVICO || '|' || VALOR_IPI || '|' || CHAVE_ACESSO_NFE || '|' || "
                  "IMPORTADA || '|' || ID_MODELO_DOCUMENTO_EFD FROM VORTA_MAT.NOTA_ENTRADA"),
            "501|NFe|51|1|1108,5|1060|0|50|" + kChaveNFe + "|1|1");
  // The document is kept whole, however long.
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM VORTA_MAT.NOTA_ENTRADA"), nfe);
  // A credited IPI is no cost: only the document's figure is kept.
  EXPECT_EQ(
      Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || "
            "VALOR_MERCADORIA || ':' || VALOR_IPI || ':' || VALOR_IPI_NFE || ':' || "
            "CREDITA_ICMS || ':' || CODIGO_SITUACAO_TRIBUTARIA || ':' || BASE_CALCULO_ICMS_ST, "
            "' ') FROM (SELECT * FROM VORTA_MAT.ITEM_ENTRADA ORDER BY CODIGO_MATERIAL)"),
      "1001:100:998,5:0:50:1:000:998,5 1002:30:60:0:0:0:040:60");
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR, "
                  "' ') FROM (SELECT * FROM VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "501-1:530,1:51 501-2:529,9:51");
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL_FORNECEDOR || '>' || CODIGO_MATERIAL, ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.MATERIAL_FORNECEDOR ORDER BY CODIGO_MATERIAL)"),
            "CX-100>1001 ET-7>1002");
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA "
                  "WHERE CODIGO_ST_DE = '040'"),
            "040");
  EXPECT_EQ(Texto("SELECT CODIGO_SITUACAO_IPI_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                  "WHERE CODIGO_SITUACAO_IPI_DE = '053'"),
            "003");
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PIS_COFINS_PARA FROM VORTA_MAT.DEPARA_ST_PIS_COFINS "
                  "WHERE CODIGO_ST_PIS_COFINS_DE = '06'"),
            "70");
}

// An issuer the register does not know stops the showing with its message:
// no title is proposed and the grid's checks stay off.
TEST_F(MapeamentoV1Test, AnIssuerTheRegisterDoesNotKnowStopsTheShowing) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000191' WHERE ID_ENTIDADE = 151");
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos::CriaParaDocumento(&Application(), NFe200(), "NFE", 1);
  ui.expectBox("Entidade não cadastrada").withCaption("Importação XML");
  EXPECT_THROW(f->FormShow(f), EAbort);
  EXPECT_TRUE(f->RxMTitulos->IsEmpty());
  EXPECT_FALSE(f->Confere);
  f->Free();
}

TEST_F(MapeamentoV1Test, ASaveThatFailsHalfWayLeavesNothingAndTellsNoSuccess) {
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  // The second item goes to a warehouse that holds no stock of it: the first
  // item, the header and the learning are already written by then.
  CompletaEtiqueta(f);
  Corrige(f, "ProdutoDe", "ET-7", {{"CodigoAlmoxarifado", "4"}});
  const std::string antes = Escritos();
  ui.expectDlg(mtInformation,
               "ATENÇÃO: O almoxarifado 4 não está permitido para o "
               "material/produto 1002!")
      .containing();
  EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
  EXPECT_EQ(Escritos(), antes);
  EXPECT_FALSE(ui.wasShown("Dados Importados com sucesso."));
}

// An inactive issuer and an item without quantity are refused with nothing
// written; a complementary note may bring an item of quantity 0, which then
// costs its whole value.
TEST_F(MapeamentoV1Test, TheSaveRefusesAnInactiveIssuerAndAnItemWithoutQuantity) {
  const std::string semQuantidade = "Atenção! Existem itens sem quantidade informada!";
  struct Caso {
    const char* nome;
    const char* preparo;     // run on the database before the form opens
    const char* convertida;  // the label's converted quantity ("" clears it)
    std::string recusa;      // empty: saved
  };
  const Caso casos[] = {
      {"inactive issuer", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151", "30",
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema."},
      {"quantity 0", "", "0", semQuantidade},
      {"quantity empty on a complementary note",
       "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1", "", semQuantidade},
      {"quantity 0 on a complementary note",
       "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1", "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 151");
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 0");
    if (*c.preparo) db.exec(c.preparo);
    auto& f = Abre(NFe200(), "NFE");
    Categoria(f, kCompra);
    CompletaEtiqueta(f);
    // The label takes a material code of its own, so it is an item alone.
    TMemTable* r = f.RxMemoryData;
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant("ET-7")));
    r->Edit();
    if (*c.convertida)
      r->FieldByName("QuantidadeConvertida")->SetAsString(c.convertida);
    else
      r->FieldByName("QuantidadeConvertida")->Clear();
    r->Post();
    const std::string antes = Escritos();
    if (c.recusa.empty()) {
      ui.expectBox("Dados Importados com sucesso.");
      f.B_GravaClick(f.B_Grava);
      EXPECT_EQ(Texto("SELECT QUANTIDADE || ':' || VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA "
                      "WHERE CODIGO_MATERIAL = 1002"),
                "0:60");
      db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
      db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
      db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    } else {
      if (c.recusa == semQuantidade)
        ui.expectBox(c.recusa).containing();
      else
        ui.expectDlg(mtError, c.recusa).containing();
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
      EXPECT_EQ(Escritos(), antes);
    }
    f.Free();
  }
}

// The category checked is the one the screen shows: one chosen and then
// cleared from its edit is none, and nothing is saved under it.
TEST_F(MapeamentoV1Test, ACategoryClearedFromItsEditIsNoCategory) {
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  CompletaEtiqueta(f);
  const std::string antes = Escritos();
  for (const char* digitada : {"", "0"}) {
    SCOPED_TRACE(std::string("typed '") + digitada + "'");
    f.edt_CategoriaEntrada->SetText(digitada);
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
    ui.expectBox("Operação não realizada! Categoria de Entrada deve ser informada.")
        .withCaption(".:: Informação ::.");
    EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
    EXPECT_EQ(Escritos(), antes);
  }
  f.Free();
}

// The factor the clerk gives a document unit is what the next document of
// that unit converts by: a unit the material converts already takes the new
// factor, another one is learned.
TEST_F(MapeamentoV1Test, TheSaveLearnsTheFactorsTheClerkGaveTheDocumentUnits) {
  db.exec("DELETE FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 1002");
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  CompletaEtiqueta(f);
  for (auto [de, fator] : {std::pair{"CX-100", "20"}, {"ET-7", "12"}}) {
    Corrige(f, "ProdutoDe", de, {{"FatorConversao", fator}});
    f.RxMemoryDataFatorConversaoChange();
  }
  ui.expectBox("Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(
      Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || UNIDADE_MEDIDA_CONVERSAO || ':' || "
            "FATOR_CONVERSAO, ' ') FROM (SELECT * FROM VORTA_MAT.CONVERSAO_UNIDADE ORDER BY "
            "CODIGO_MATERIAL)"),
      "1001:CX:20 1002:RL:12 2001:SV:1");
}

TEST_F(MapeamentoV1Test, TitlesMatchTheItemsToTheCent) {
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  CompletaEtiqueta(f);
  // 1051.55 + 7.83 + 0.62 adds up to 1059.9999999999998 in floating point,
  // and to 1060.00 in cents.
  TMemTable* t = f.RxMTitulos;
  t->EmptyTable();
  for (double v : {1051.55, 7.83, 0.62}) {
    t->Append();
    t->FieldByName("Fornecedor")->SetValue(Variant(51.0));
    t->FieldByName("Valor")->SetValue(Variant(v));
    t->FieldByName("DataVencimento")->SetValue(Variant(TDateTime{kHoje + 30}));
    t->Post();
  }
  ui.expectBox("Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 3);
  f.Free();

  auto& g = Abre(NFe200(), "NFE");
  Categoria(g, kCompra);
  g.RxMTitulos->First();
  g.RxMTitulos->Edit();
  g.RxMTitulos->FieldByName("Valor")->SetValue(Variant(530.11));
  g.RxMTitulos->Post();
  ui.expectBox("Valor dos Títulos não confere com os itens da nota.");
  EXPECT_THROW(g.B_GravaClick(g.B_Grava), EAbort);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);
}

TEST_F(MapeamentoV1Test, PurchaseOrdersAreLinkedByYearAndNumber) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51",
           // Order 2024/17 was never sent to the supplier.
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM, DIRETA, ENVIADA, APROVADO) VALUES "
           "(2024, 15, 1, 51, 'OC-15', 1, 1, 'S'), (2023, 15, 1, 51, 'OC-15A', 0, 1, 'S'), "
           "(2024, 16, 1, 51, '2024/15', 0, 1, 'S'), (2024, 17, 1, 51, 'OC-17', 0, 0, 'S')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_ALMOXARIFADO, "
           "APROVADO) VALUES (2024, 15, 1001, 100, 10, 1000, 3, 1), "
           "(2023, 15, 1002, 5, 12, 60, 3, 1), (2024, 16, 1002, 5, 12, 60, 3, 1), "
           "(2024, 17, 1002, 5, 12, 60, 3, 1)",
           // The boxes are applied directly, split by the direct order over
           // two commitments.
           "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1001",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ANO_ORDEM_COMPRA, "
           "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
           "VALUES (1, 2024, 15, 1001, 7, 0, 600), (2, 2024, 15, 1001, 8, 55, 400), "
           "(3, 2023, 15, 1001, 9, 0, 999)",
       })
    db.exec(sql);
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  EXPECT_EQ(f.ordemCompraDireta, 0);
  // The clerk picks the order among the supplier's pending ones (an order
  // never sent is not offered): the list keeps its year and number, the
  // key everything else compares.
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
    EXPECT_EQ(p.Query->RecordCount(), 3);
    EXPECT_FALSE(p.Query->Locate("Documento", Variant("OC-17")));
    ASSERT_TRUE(p.Query->Locate("Documento", Variant("OC-15")));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  f.B_OrdemCompra->userClick();
  EXPECT_EQ(f.Memo_OrdemCompra->Text(), "2024/15");
  // The items tab shows that order alone: not its namesake of 2023, nor an
  // order whose document number reads like the key.
  ASSERT_TRUE(f.qryItensCompra->Active());
  EXPECT_EQ(f.qryItensCompra->RecordCount(), 1);
  EXPECT_EQ(f.qryItensCompra->FieldByName("ORDEM_COMPRA")->AsString(), "2024/15");
  EXPECT_EQ(f.qryItensCompra->FieldByName("VALOR_TOTAL")->DisplayText(), "1.000,00");
  CompletaEtiqueta(f);
  // A material typed with the order listed sees it placed for direct
  // application.
  EXPECT_EQ(f.ordemCompraDireta, 1);
  ui.expectBox("Dados Importados com sucesso.");
  ui.expectBox("No documento importado existem itens de aplicação direta.").containing();
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM "
                  "VORTA_MAT.ORDEM_COMPRA_ENTREGUE"),
            "2024/15");
  // The item (1000.00 less 1.50 of discount) follows the order's split.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || "
                  "NVL(CODIGO_OBJETO_CUSTO, 0) || ':' || VALOR, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO)"),
            "1001:7:0:599,1 1001:8:55:399,4");
  // The boxes brought are received on that order alone, and the note's
  // tax lines are written with it.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA || ':' || "
                  "NVL(QUANTIDADE_RECEBIDA, 0), ' ') FROM (SELECT * FROM VORTA_MAT.ITEM_COMPRA "
                  "ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"),
            "2023/15:0 2024/15:100 2024/16:0 2024/17:0");
  EXPECT_EQ(
      Texto(
          "SELECT GROUP_CONCAT(CODIGO_TIPO_IMPOSTO || ':' || IMPOSTO_CREDITADO, ' ') FROM (SELECT * FROM "
          "VORTA_MAT.TRIBUTACAO_ENTRADA ORDER BY CODIGO_TIPO_IMPOSTO)"),
      "1:180 1:0 3:16,5 4:76");

  // "Limpar" empties the list and the tab.
  f.Free();
  auto& g = Abre(NFe200(), "NFE");
  g.AdicionaOrdemCompra("2024/16");
  g.B_LimpaOCClick(g.B_LimpaOC);
  EXPECT_EQ(g.Memo_OrdemCompra->Lines.Count(), 0);
  EXPECT_TRUE(g.qryItensCompra->IsEmpty());
}

// A direct order that splits the boxes in three equal cost lines gives rows
// that add up to the item: the last takes the cent the others' rounding left.
TEST_F(MapeamentoV1Test, AnItemSplitInThirdsByItsOrderAddsUpToItself) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM, DIRETA, ENVIADA, APROVADO) VALUES "
           "(2024, 15, 1, 51, 'OC-15', 1, 1, 'S')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_ALMOXARIFADO, "
           "APROVADO) VALUES (2024, 15, 1001, 100, 10, 1000, 3, 1)",
           "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1001",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ANO_ORDEM_COMPRA, "
           "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
           "VALUES (1, 2024, 15, 1001, 7, 0, 100), (2, 2024, 15, 1001, 8, 0, 100), "
           "(3, 2024, 15, 1001, 9, 0, 100)",
       })
    db.exec(sql);
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) { p.DBGrid1DblClick(p.DBGrid1); });
  f.B_OrdemCompra->userClick();
  CompletaEtiqueta(f);
  ui.expectBox("Dados Importados com sucesso.");
  ui.expectBox("No documento importado existem itens de aplicação direta.").containing();
  f.B_Grava->userClick();
  // Thirds of 998.50 (1000.00 less 1.50 of discount).
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_EMPENHO || ':' || VALOR, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO)"),
            "7:332,83 8:332,83 9:332,84");
}

// A material typed with orders listed takes from them how it is applied and
// where it is received: a direct order by its item's application and the
// material's own warehouse, another by the purchase request its item was
// bought for; without orders the material's own.
TEST_F(MapeamentoV1Test, TheListedOrdersSayHowAMaterialIsAppliedAndWhereItIsReceived) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM, DIRETA) VALUES "
           "(2024, 21, 1, 51, 'OC-21', 1), (2024, 22, 1, 51, 'OC-22', 0)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
           "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_ALMOXARIFADO, TIPO_APLICACAO) "
           "VALUES (1, 2024, 21, 1002, 5, 4, 'A'), (2, 2024, 22, 1002, 5, 3, NULL)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_ALMOXARIFADO) VALUES (1, 2, 2, 4)",
       })
    db.exec(sql);
  struct Caso {
    const char* ordem;
    const char* aplicacao;
    const char* almoxarifado;
  } casos[] = {{"", "0", "3"}, {"2024/21", "1", "3"}, {"2024/22", "1", "4"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordem);
    auto& f = Abre(NFe200(), "NFE");
    Categoria(f, kCompra);
    if (*c.ordem) f.AdicionaOrdemCompra(c.ordem);
    Corrige(f, "ProdutoDe", "ET-7", {{"ProdutoPara", "1002"}});
    EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "AplicacaoDireta"), c.aplicacao);
    EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "CodigoAlmoxarifado"), c.almoxarifado);
    f.Free();
  }
}

// On a plant's years of purchases an import reads only the rows it names:
// an NF-e with a linked order, a CT-e relating what it carries.
TEST_F(MapeamentoV1Test, TheImportSeeksItsRowsAtPlantScale) {
  const auto grandes = CarregaEstatisticasDePlanta(db.connection());
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, NUMERO_ORDEM, DIRETA) VALUES (2024, 15, 1, 51, 'OC-15', 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
      "CODIGO_MATERIAL, QUANTIDADE) VALUES (1, 2024, 15, 1002, 5)");
  SemVarreduras(db.connection(), grandes, {}, [&] {
    auto& f = Abre(NFe200(), "NFE");
    Categoria(f, kCompra);
    f.AdicionaOrdemCompra("2024/15");
    CompletaEtiqueta(f);
    ui.expectBox("Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    f.Free();
    db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')");
    auto& g = Abre(CTe104(), "CTE");
    Categoria(g, kCompra);
    Corrige(g, "ProdutoDescricao", "FRETE PESO",
            {{"ProdutoPara", "2001"},
             {"UnidadeMedida", "SV"},
             {"IcmsPara", "000"},
             {"IpiPara", "003"},
             {"CofinsPara", "70"},
             {"QuantidadeConvertida", "1"}});
    Corrige(g, "ProdutoDescricao", "Pedagio",
            {{"ProdutoPara", "2001"},
             {"UnidadeMedida", "SV"},
             {"IcmsPara", "000"},
             {"IpiPara", "003"},
             {"CofinsPara", "70"},
             {"QuantidadeConvertida", "1"}});
    ui.expectBox("Dados Importados com sucesso.");
    g.B_GravaClick(g.B_Grava);
    g.Free();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 2);
}

// An invoice split into instalments is billed by its instalments, each due
// on its own day, when the form opens and when the category is applied.
TEST_F(MapeamentoV1Test, ACTeInvoiceWithInstalmentsIsBilledByItsInstalments) {
  const std::string cte =
      StringReplace(CTe104(), "</fat>",
                    "</fat><dup><nDup>1</nDup><dVenc>2024-04-12</dVenc><vDup>50.00</vDup></dup>"
                    "<dup><nDup>2</nDup><vDup>70.00</vDup></dup>",
                    false, false);
  auto& f = Abre(cte, "CTE");
  auto titulos = [&f] {
    std::vector<std::string> t;
    for (f.RxMTitulos->First(); !f.RxMTitulos->Eof(); f.RxMTitulos->Next())
      t.push_back(f.RxMTitulos->FieldByName("Valor")->AsString() + "@" +
                  f.RxMTitulos->FieldByName("DataVencimento")->AsString());
    return t;
  };
  const std::vector<std::string> esperados{"50@12/04/2024", "70@12/03/2024"};
  EXPECT_EQ(titulos(), esperados);
  Categoria(f, kCompra);
  EXPECT_EQ(titulos(), esperados);
}

TEST_F(MapeamentoV1Test, ACTe104IsLoadedAndEachComponentTeachesItsFreightParameter) {
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (102, 1, '00', '000')");
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, "
      "ALIQUOTA_COFINS) VALUES (1, 1, 'FRETE PESO', 2001, 'SV', '000', 12, '003', 0, '70', 0, 0)");
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SERIE, "
      "NUMERO_DOCUMENTO, DATA_EMISSAO) VALUES (9, 2, '" +
      std::string(44, '7') + "', '1', 4455, 45360)");
  // The category relates the documents the CT-e carries; the sender's paper
  // note is a registered producer's note.
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
      "NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES "
      "(61, 881, '2', 'NFP', :D, 900), (62, 881, '2', 'NFP', :D, 901)",
      {{"D", Variant(TDateTime(45362.0))}});  // 11/03/2024
  auto& f = Abre(CTe104(), "CTE");
  EXPECT_EQ(TF_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML, "CTe");
  EXPECT_EQ(f.ChaveAcessoNFe, "31240333444555000166570010000001771000000011");
  // A CT-e links no purchase order.
  EXPECT_FALSE(f.tsItensCompra->TabVisible);
  EXPECT_EQ(f.CNPJTipoCTe, "Recebedor");
  EXPECT_EQ(f.CNPJEmitenteCTe, "11222333000181");
  EXPECT_EQ(f.edt_DataEmi->Text(), "12/03/2024");
  EXPECT_FALSE(f.btnPreview->Visible());
  // The freight invoice is billed to the carrier's supplier code (70), not
  // to its entity (170).
  ASSERT_EQ(f.RxMTitulos->RecordCount(), 1);
  EXPECT_EQ(f.RxMTitulos->FieldByName("Fornecedor")->AsFloat(), 70);
  EXPECT_EQ(f.RxMTitulos->FieldByName("Valor")->AsFloat(), 120);
  // The documents carried: a producer's note and an NF-e of another company.
  ASSERT_EQ(f.RxMemoryDocRelacionados->RecordCount(), 2);
  f.RxMemoryDocRelacionados->First();
  EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("especie")->AsString(), "NFP");
  EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("DataEmissao")->AsString(), "11/03/2024");
  f.RxMemoryDocRelacionados->Next();
  EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("especie")->AsString(), "NFe");
  EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("Nota")->AsString(), "");

  // Freight CFOP 1352 enters with IPI situation 000 unless the clerk says
  // otherwise.
  db.exec(
      "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET CST_PADRAO_IPI = '000' "
      "WHERE CODIGO_NATUREZA_OPERACAO = '1352'");
  Categoria(f, kCompra);
  // One row per component, each matched to the parameter of its own name,
  // which names the line.
  ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "FRETE PESO", "ProdutoPara"), "2001");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "FRETE PESO", "DescricaoProdutoPara"), "FRETE PESO");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "FRETE PESO", "CfopPara"), "1352");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "FRETE PESO", "IpiPara"), "000");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "Pedagio", "IpiPara"), "000");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "FRETE PESO", "ProdutoValor"), "100");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "Pedagio", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "Pedagio", "IpiDe"), "053");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "Pedagio", "IcmsPara"), "000");
  EXPECT_EQ(Grade(f, "ProdutoDescricao", "Pedagio", "ValorIcms"), "14,4");
  Corrige(f, "ProdutoDescricao", "Pedagio",
          {{"ProdutoPara", "2001"},
           {"UnidadeMedida", "SV"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"},
           {"QuantidadeConvertida", "1"}});

  ui.expectBox("Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || VALOR_SERVICO || '|' || "
                  "TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|70|120|0");
  // Both components of the one material make one item.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || VALOR_MERCADORIA FROM VORTA_MAT.ITEM_ENTRADA"),
            "2001:120");
  EXPECT_EQ(Texto("SELECT CODIGO_FORNECEDOR || ':' || VALOR FROM VORTA_FIN.TITULO_PAGAR"),
            "70:120");
  // The producer's note of the paper note's own day, number, series and
  // total; the NF-e of another company kept by its key alone.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(TIPO || ':' || IFNULL(MODELO, '-') || ':' || "
                  "IFNULL(ID_NOTA_FISCAL_PRODUTOR, '-') || ':' || IFNULL(CHAVE_ACESSO, '-'), ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS "
                  "ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS)"),
            "R:NFP:61:- I:-:-:" + std::string(44, '7'));
}

TEST_F(MapeamentoV1Test, EverySavedCTeTeachesTheFreightParameterItLacks) {
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (103, 2, '5352', '1352')");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = 170 WHERE CODIGO_CLIENTE = 60");
  for (int categoria : {kCompra, kDevolucao}) {
    auto& f = Abre(CTe104(), "CTE");
    Categoria(f, categoria);
    for (const char* componente : {"FRETE PESO", "Pedagio"})
      Corrige(f, "ProdutoDescricao", componente,
              {{"ProdutoPara", "2001"},
               {"UnidadeMedida", "SV"},
               {"IcmsPara", "000"},
               {"IpiPara", "003"},
               {"CofinsPara", "70"},
               {"QuantidadeConvertida", "1"}});
    ui.expectBox("Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    f.Free();
  }
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(SEQUENCIAL_CATEGORIA_ENTRADA || ':' || "
                  "MATERIAL_DESCRICAO_DE, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.PARAMETRO_IMPORT_XML_CTE ORDER BY 1, 2)"),
            "1:FRETE PESO 2:FRETE PESO");
}

TEST_F(MapeamentoV1Test, TheDANFEPreviewFetchesThePDFFromTheCompanysManager) {
  ManagerEdocStandIn manager;
  manager.AceitaConta({"11222333000181", "1", "xml", "s&gredo"});
  db.exec(
      "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
      "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', :P, '1', 'xml', "
      "'s&gredo', '|')",
      {{"P", Variant(manager.Porta())}});
  ManagerEdocStandIn::Documento d;
  d.Tipo = "nfe";
  d.Chave = kChaveNFe;
  d.Situacao = "AUTORIZADA";
  manager.Guarda(d);
  ShellRecorder abridor;
  Shell::SetRunner(&abridor);
  auto& f = Abre(NFe200(), "NFE");
  // Whatever the clerk typed around the key, the file is named by its digits.
  f.ChaveNFe = "../" + kChaveNFe;
  f.btnPreviewClick(f.btnPreview);
  Shell::SetRunner(nullptr);
  const std::string arquivo = Folders::TempFolder() + kChaveNFe + ".pdf";
  ASSERT_TRUE(FileExists(arquivo));
  EXPECT_EQ(ReadFileText(arquivo).substr(0, 5), "%PDF-");
  ASSERT_EQ(manager.Impressoes().size(), 1u);
  EXPECT_EQ(manager.Impressoes()[0].Chave, kChaveNFe);
  ASSERT_EQ(abridor.Calls.size(), 1u);
  EXPECT_EQ(abridor.Calls[0].back(), arquivo);
  DeleteFile(arquivo);
}

TEST_F(MapeamentoV1Test, TheSavedItemsAreReCostedByTheItemFormOnceCommitted) {
  AbreLista();
  ASSERT_NE(F_Nota_Entrada_Detalhe_Item_Novo, nullptr);
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  CompletaEtiqueta(f);
  ui.expectBox("Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // Saved at value over quantity (10 and 2), the cost leaves out the
  // credited ICMS, IPI, PIS and COFINS. The note's discount is the first
  // item's own, already out of its goods value: neither item takes a share.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || ROUND(VALOR_UNITARIO, 4), ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.ITEM_ENTRADA ORDER BY CODIGO_MATERIAL)"),
            "1001:6,7635 1002:2");
}

// Whichever statement fails, the note is saved with its items, taxes,
// titles and learned mapping, or not at all; the items' unit costs are
// worked out after the commit, a step that closing the note takes again.
TEST_F(MapeamentoV1Test, AnImportedDocumentIsSavedWholeAndRecostedAsAStepOfItsOwn) {
  AbreLista();
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  CompletaEtiqueta(f);
  FaultedSave save;
  save.Name = "a supplier NF-e imported with the first mapping form";
  save.Steps = true;
  save.Invariants = {kNotaSemTributacao};
  save.Save = [&] {
    ui.expectBox("Dados Importados com sucesso.");
    f.B_Grava->userClick();
  };
  ExpectWholeOrNothing(save);
}

TEST_F(MapeamentoV1Test, TheClerkCompletesARowInTheGridWithItsSearchesAndChecks) {
  db.exec(
      "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET CST_PADRAO_IPI = '003' WHERE "
      "CODIGO_NATUREZA_OPERACAO = '1101'");
  auto& f = Abre(NFe200(), "NFE");
  Categoria(f, kCompra);
  TcxGridDBTableView* grade = f.cxGrid1DBBandedTableView1;
  auto coluna = [&](const char* campo) { return grade->GetColumnByFieldName(campo); };
  const int linha = 1;  // ET-7, unknown to the category
  // The material comes from its search, with its name, unit and factor.
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    p.Word_Search->typeText("ETIQUETA TERMICA");
    p.B_Localiza->userClick();
  });
  grade->userClickCellButton(linha, coluna("ProdutoPara"));
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "ProdutoPara"), "1002");
  // F3 in a cell runs its column's search; a column without one ignores it.
  Word f3 = 114;
  grade->SetFocusedColumn(coluna("ProdutoDescricao"));
  f.cxGrid1DBBandedTableView1EditKeyDown(f.cxGrid1, f3, ssNone);
  grade->SetFocusedColumn(coluna("ProdutoPara"));
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    p.Word_Search->typeText("ETIQUETA TERMICA");
    p.B_Localiza->userClick();
  });
  f.cxGrid1DBBandedTableView1EditKeyDown(f.cxGrid1, f3, ssNone);
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "ProdutoPara"), "1002");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "UnidadeMaterial"), "UN");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "QuantidadeConvertida"), "30");
  // A CFOP of the other side of the border is refused and the mapped one
  // stays; choosing a CFOP brings its default IPI situation.
  ui.expectBox("CFOP inválido.");
  grade->userTypeCell(linha, coluna("CfopPara"), "2101");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "IpiPara"), "");
  grade->userTypeCell(linha, coluna("CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "IpiPara"), "003");
  // A new factor converts the quantity again.
  grade->userTypeCell(linha, coluna("FatorConversao"), "4");
  EXPECT_EQ(Grade(f, "ProdutoDe", "ET-7", "QuantidadeConvertida"), "10");
  // F3 on a title's supplier opens the supplier search.
  TcxGridDBTableView* titulos = f.cxGrid2DBTableView1;
  titulos->SetFocusedColumn(titulos->GetColumnByFieldName("Fornecedor"));
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    ASSERT_TRUE(p.Query->Locate("Razão Social", Variant("TRANSPORTES MINAS")));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  f3 = 114;
  f.cxGrid2->OnKeyDown(f.cxGrid2, f3, ssNone);
  EXPECT_EQ(f.RxMTitulos->FieldByName("Fornecedor")->AsString(), "70");
  EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "TRANSPORTES MINAS");
}

// The category is searched by its name and maps the items; one that does not
// exist is refused and maps nothing.
TEST_F(MapeamentoV1Test, TheCategoryIsSearchedByNameAndAnUnknownOneMapsNothing) {
  auto& f = Abre(NFe200(), "NFE");
  f.edt_Data->SetText("15/03/2024");
  f.edt_CategoriaEntrada->SetText("99");
  ui.expectBox("Categoria de entrada não cadastrada").withCaption(".:: Informação ::.");
  EXPECT_THROW(f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada), EAbort);
  EXPECT_TRUE(f.RxMemoryData->IsEmpty());
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    EXPECT_EQ(p.ComboBox2->Text(), "Contendo");
    ASSERT_TRUE(p.Query->Locate("Código", Variant(kCompra)));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  f.b_Pesquisa->userClick();
  EXPECT_EQ(f.edt_CategoriaEntrada->Text(), std::to_string(kCompra));
  EXPECT_EQ(f.RxMemoryData->RecordCount(), 2);
}

TEST_F(MapeamentoV1Test, ACarrierWithAnInstalmentRuleBillsTheCTeInItsInstalments) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1",
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 "
           "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, "
           "CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, "
           "CRITERIO_APROVACAO_PARCELAS) VALUES (1, 1, 170, 'TRANSPORTES MINAS', 7, 'T')",
           "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, "
           "ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES "
           "(1, 7, 1, 30, 10), (2, 7, 2, 30, 20), (3, 7, 3, 30, 30)",
       })
    db.exec(sql);
  auto& f = Abre(CTe104(), "CTE");
  // Without a category the CT-e's own invoice is proposed, and the clerk may
  // add and remove titles.
  ASSERT_EQ(f.RxMTitulos->RecordCount(), 1);
  f.sbInserirTituloClick(f.sbInserirTitulo);
  EXPECT_EQ(f.RxMTitulos->RecordCount(), 2);
  f.sbExcluirTituloClick(f.sbExcluirTitulo);
  EXPECT_EQ(f.RxMTitulos->RecordCount(), 1);
  // The freight category follows the carrier's rule: the last instalment
  // takes the remainder, the first is approved, and the clerk changes none.
  Categoria(f, kCompra);
  EXPECT_FALSE(f.sbInserirTitulo->Enabled());
  std::string titulos;
  TMemTable* t = f.RxMTitulos;
  for (t->First(); !t->Eof(); t->Next())
    titulos += FormatFloat("0.00", t->FieldByName("Valor")->AsFloat()) + ":" +
               FormatDateTime("dd/mm/yyyy", t->FieldByName("DataVencimento")->AsDateTime()) + ":" +
               t->FieldByName("Aprovado")->AsString() + " ";
  EXPECT_EQ(titulos, "36,00:22/03/2024:1 36,00:01/04/2024:0 48,00:11/04/2024:0 ");
  // Nor through the grid's pop-up.
  TPopupMenu* menu = f.cxGrid2->PopupMenu;
  ASSERT_TRUE(menu);
  menu->IsShortCut(TextToShortCut("Ins"));
  EXPECT_EQ(t->RecordCount(), 3);
  t->First();
  menu->IsShortCut(TextToShortCut("Ctrl+Del"));
  EXPECT_EQ(t->RecordCount(), 3);
}

// A CT-e 1.04 read from a folder through the XML source dialog goes to the
// backup folder once its note is committed, and stays when the save fails.
TEST_F(MapeamentoV1Test, ACTeFromAFolderIsMovedToBackupOnlyOnceItsNoteIsCommitted) {
  using Form = TF_Nota_Entrada_DE_PARA_Produtos;
  PastaCTeXML pasta(db, "v1_cte_pasta");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (102, 1, '00', '000')");
  const std::string chave = "31240333444555000166570010000001771000000011";
  const std::string cte = CTe104();
  const auto arquivo = pasta.Escreve(chave, cte);
  auto mapeia = [](Form& f) {
    Categoria(f, kCompra);
    for (const char* componente : {"FRETE PESO", "Pedagio"})
      Corrige(f, "ProdutoDescricao", componente,
              {{"ProdutoPara", "2001"},
               {"UnidadeMedida", "SV"},
               {"IpiPara", "003"},
               {"CofinsPara", "70"},
               {"QuantidadeConvertida", "1"}});
  };
  // Refused: the issuer is inactive by now.
  pasta.Importa<Form>(ui, chave, [&](Form& f) {
    mapeia(f);
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 170");
    ui.expectDlg(mtError, "Esse Fornecedor encontra-se inativado").containing();
    f.B_Grava->userClick();
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 170");
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  EXPECT_FALSE(std::filesystem::exists(pasta.Backup(arquivo)));

  pasta.Importa<Form>(ui, chave, [&](Form& f) {
    mapeia(f);
    AoPerguntar durante(ui, "Dados Importados com sucesso.", [&] {
      EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 177"), 1);
      EXPECT_FALSE(std::filesystem::exists(arquivo));
    });
    f.B_Grava->userClick();
    EXPECT_TRUE(durante.Executou());
  });
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  EXPECT_EQ(ReadFileText(pasta.Backup(arquivo).string()), cte);
}

}  // namespace

}  // namespace vorta

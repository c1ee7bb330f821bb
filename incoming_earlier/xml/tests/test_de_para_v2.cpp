// The earlier screens' import form of NF-e 3.10 and CT-e 2.00: the document
// opens with its header, issuer, first titles and carried documents, the
// category maps its lines, the clerk's corrections are checked, and the
// save writes the whole note (or nothing) and learns what the clerk chose.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"

namespace vorta {
namespace {

using Form = TF_Nota_Entrada_DE_PARA_Produtos_V2;

// Digits 21 and 22 of the key are 55, the model of an NF-e, and its issuer digits are those of the
// sender in CTe() below. The tests give it as a document carried by the CT-e, and no note with
// this key is put in the tables.
constexpr const char* kChaveVendaV2 = "31240311222333000181550010000077001000077001";

// ICMS 00 at 18 %, IPI 49 (read as 049), PIS 02 and COFINS 01 of 1000.00.
const char* const kTributadoV2 =
    "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>1000.00</vBC><pICMS>18.00</pICMS>"
    "<vICMS>180.00</vICMS></ICMS00></ICMS>"
    "<IPI><IPITrib><CST>49</CST><vBC>0</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>1.65</pPIS><vPIS>16.50</vPIS></PISAliq>"
    "</PIS><COFINS><COFINSAliq><CST>01</CST><vBC>1000.00</vBC><pCOFINS>7.60</pCOFINS>"
    "<vCOFINS>76.00</vCOFINS></COFINSAliq></COFINS>";

// The values are text exactly as the XML writes them, with a decimal point. Extra goes in
// unchanged after vProd, so it must be whole elements in the order the layout wants.
struct Det {
  std::string cProd, qCom, vProd, extra;  // extra: vFrete, vDesc, vOutro, xPed
};

// The same total is written as vProd and as vNF and isn't worked out from the lines, so the caller
// has to pass one that agrees with them after discounts and extras. The issuer, the key, the CPF
// recipient and the three volumes are fixed. Each line gets the same taxes on a base of 1000.00,
// whatever its own value.
std::string NFe(const std::vector<Det>& itens, const std::string& total, const std::string& cobr,
                const std::string& emissao = "<dhEmi>2024-03-10T09:00:00-03:00</dhEmi>",
                const std::string& fim = "") {
  // The line numbers start at 1, because n is raised before it is written.
  std::string det;
  int n = 0;
  for (const Det& i : itens)
    det += "<det nItem=\"" + std::to_string(++n) + "\"><prod><cProd>" + i.cProd +
           "</cProd><xProd>CAIXA PAPELAO</xProd><CFOP>5101</CFOP><uCom>CX</uCom><qCom>" + i.qCom +
           "</qCom><vUnCom>1</vUnCom><vProd>" + i.vProd + "</vProd>" + i.extra +
           "</prod><imposto>" + kTributadoV2 + "</imposto></det>";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"3.10\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe "
         "Id=\"NFe31240377888999000100550010000005011000000011\" versao=\"3.10\"><ide>"
         "<mod>55</mod><serie>1</serie><nNF>501</nNF>" +
         emissao +
         "</ide><emit><CNPJ>77888999000100</CNPJ><xNome>EMBALAGENS</xNome></emit>"
         "<dest><CPF>12345678909</CPF></dest>" +
         det + "<total><ICMSTot><vProd>" + total + "</vProd><vNF>" + total +
         "</vNF></ICMSTot></total><transp><modFrete>1</modFrete>"
         "<vol><esp>A</esp><pesoL>1</pesoL><pesoB>2</pesoB></vol>"
         "<vol><esp>B</esp><pesoL>3</pesoL><pesoB>4</pesoB></vol>"
         "<vol><esp>CAIXA</esp><pesoL>10.5</pesoL><pesoB>12.5</pesoB></vol></transp>" +
         cobr + fim + "</infNFe></NFe></nfeProc>";
}

// The due date is the ISO form the XML uses. The result has no cobr element around it, so several
// can be joined and the caller wraps them once.
std::string Dup(const std::string& n, const std::string& venc, const std::string& valor) {
  return "<dup><nDup>" + n + "</nDup><dVenc>" + venc + "</dVenc><vDup>" + valor + "</vDup></dup>";
}

// A CT-e 2.00 of carrier 70 from Belo Horizonte (city 3106200) to `fim`.
std::string CTe(const std::string& total, const std::string& comp, const std::string& cobr,
                const std::string& docs, const std::string& ide = "<toma03><toma>3</toma></toma03>",
                const std::string& fim = "3106200") {
  // The total is also the ICMS base. With comp empty the document names no components, and the
  // form then makes a single line called FRETE of the whole total. The default ide makes the
  // recipient, 99888777000166, the taker, and equal start and end cities keep the route inside one
  // state.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte "
         "Id=\"CTe31240333444555000166570010000009011000000011\" versao=\"2.00\"><ide>"
         "<CFOP>5352</CFOP><mod>57</mod><serie>1</serie><nCT>901</nCT>"
         "<dhEmi>2024-03-12T08:00:00-03:00</dhEmi><cMunIni>3106200</cMunIni><cMunFim>" +
         fim + "</cMunFim>" + ide +
         "</ide><emit><CNPJ>33444555000166</CNPJ></emit><rem><CNPJ>11222333000181</CNPJ></rem>"
         "<dest><CNPJ>99888777000166</CNPJ></dest><vPrest><vTPrest>" +
         total + "</vTPrest>" + comp + "</vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + total +
         "</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00></ICMS></imp>"
         "<infCTeNorm><infDoc>" +
         docs + "</infDoc>" + cobr + "</infCTeNorm></infCte></CTe></cteProc>";
}

// A test builds a document with NFe(), CTe() or Caixa() and passes it to Abre(), which shows the
// form and runs the test's function as the clerk. Categoria() maps the lines, Campo() and
// Titulos() read the form's tables, and after Abre() returns, Texto() reads what the save wrote.
class DeParaV2Test : public EarlierTest {
 protected:
  // This is all an import looks up. Supplier 51 sells code 100 as material 1001, kept in units
  // with 12 to the CX, and code 200 as 1002, which is applied directly; 2001 and 2002 are services
  // with factor 1. In the DEPARA rows the second value is the category: only category 1 is mapped
  // here, and a test that needs another one adds its own rows.
  DeParaV2Test() {
    for (
        const char* sql : {
            "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '77888999000100', ATIVA = 1 "
            "WHERE ID_ENTIDADE = 151",
            "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF, "
            "ATIVA) VALUES (170, 170, 'TRANSPORTES MINAS', '33444555000166', 'MG', 1)",
            "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
            "UF, SITUACAO) VALUES (70, 170, 'TRANSPORTES MINAS', '33.444.555/0001-66', 'MG', 'A')",
            "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
            "VALUES (3106200, 3106200, 'BELO HORIZONTE', 'MG', 3106200), "
            "(3550308, 3550308, 'SAO PAULO', 'SP', 3550308)",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, "
            "NOME) VALUES (3, 1, 'CENTRAL', 'CENTRAL')",
            "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('SV', 'SERVICO')",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "SITUACAO, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES "
            "(1001, 'CAIXA PAPELAO 60X40', 'UN', 'D', 3, 0), "
            "(1002, 'MANUTENCAO CAMARA', 'UN', 'D', 3, 1), "
            "(2001, 'FRETE SOBRE COMPRAS', 'SV', 'D', 3, 0), "
            "(2002, 'GRIS SOBRE COMPRAS', 'SV', 'D', 3, 0)",
            "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR_CONVERSAO) VALUES (1001, 'CX', 12), (1002, 'CX', 1), (2001, 'SV', 1), (2002, 'SV', 1)",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(1001, 3, 1), (1002, 3, 1), (2001, 3, 1), (2002, 3, 1)",
            "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
            "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
            "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
            "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 1, 0), ('040', 2, 0)",
            "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, "
            "CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('049', 2, 'E'), ('053', 2, 'E')",
            "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
            "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES "
            "('50', 1, 0, 'E'), ('70', 2, 0, 'E')",
            "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
            "TIPO_NATUREZA) VALUES ('1101', 'COMPRA', 'E', 'DE'), ('2101', 'COMPRA FE', 'E', "
            "'FE'), ('1352', 'FRETE', 'E', 'DE'), ('2352', 'FRETE FE', 'E', 'FE')",
            "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5101', '1101')",
            "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')",
            "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')",
            "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (102, 1, '00', '000')",
            "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (101, 1, '049', '049')",
            "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (102, 1, '053', '053')",
            // The COFINS situation decides the translation, not the PIS one.
            "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (101, 1, '01', '50')",
            "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (102, 1, '02', '70')",
            "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
            "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
            "(1, 51, 1001, '100'), (2, 51, 1002, '200')",
        })
      db.exec(sql);
  }

  // What the form hands back to its opener through the three callbacks. It is kept in the fixture
  // because the form is already freed when a test looks, and a second Abre() in the same test does
  // not reset it.
  struct Aberta {
    std::string destinatario;
    bool chaveLimpa = false, movido = false;
  };

  // The dialog's part: the form created on the document, shown modally to
  // `pessoa` and freed.
  void Abre(const std::string& xml, int tipo, const std::function<void(Form&)>& pessoa) {
    OrigemXMLV2 o;
    // Type 0 is an NF-e and type 1 a CT-e; it has to agree with the document passed in xml.
    o.TipoDocumento = tipo;
    o.codEmpresa = Variant(1);
    // The key is the one NFe() writes. A CT-e is opened with it too, and there the form is
    // expected to show the key of the document itself.
    o.ChaveAcesso = "31240377888999000100550010000005011000000011";
    o.SetCNPJDestinatario = [this](const std::string& c) { aberta.destinatario = c; };
    o.LimpaChaveAcesso = [this] { aberta.chaveLimpa = true; };
    o.moverXML = [this] { aberta.movido = true; };
    // The form is created first, and its handler is queued before the next call shows it. Both
    // lambdas may hold references because that call returns only after the modal has ended.
    Form* f = CriaNotaEntradaDeParaV2(&Application(), xml, o);
    ui.onModal<Form>([&](Form& form) {
      pessoa(form);
      // A refused save leaves the form visible, and a test may never save at all. In those cases
      // it is closed here; a form that is already gone from the screen is left alone.
      if (form.Visible()) form.Close();
    });
    AbreNotaEntradaDeParaV2(f);
  }
  // The date goes in before the category because leaving the category field is what maps the
  // lines, and the form asks for both. The default is the tests' current day: 16/03/2024 is
  // refused elsewhere as later than today.
  static void Categoria(Form& f, int categoria, const std::string& entrada = "15/03/2024") {
    f.edt_Data->SetText(entrada);
    f.edt_CategoriaEntrada->SetText(std::to_string(categoria));
    f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  }
  // Lines count from 1 here, while the grid's userTypeCell counts rows from 0, so Campo(f, 1, ...)
  // reads what was typed in row 0. The call also moves the table's cursor to that line, which
  // matters to any Edit() that follows.
  static std::string Campo(Form& f, int linha, const char* campo) {
    f.RxMemoryData->SetRecNo(linha);
    return f.RxMemoryData->FieldByName(campo)->AsString();
  }
  // Each title reads as value and approval, such as "50,00:0", in the table's own order. The walk
  // leaves the cursor past the last title, so a test has to move it before it reads or edits one.
  static std::vector<std::string> Titulos(Form& f) {
    std::vector<std::string> t;
    for (f.RxMTitulos->First(); !f.RxMTitulos->Eof(); f.RxMTitulos->Next())
      t.push_back(FormatFloat("0.00", f.RxMTitulos->FieldByName("Valor")->AsFloat()) + ":" +
                  f.RxMTitulos->FieldByName("Aprovado")->AsString());
    return t;
  }
  // One value comes back as text, with null as the empty string and a decimal comma, so 12.5 reads
  // as "12,5". The queries join several columns with a bar to check them in one comparison.
  std::string Texto(const std::string& sql) { return db.value(sql).AsString(); }
  // Carrier 70 bills by instalment rules when the category is a freight one.
  void RegrasDoTransportador(const std::string& criterio,
                             const std::vector<std::pair<int, double>>& parcelas) {
    // The rules apply when three things hold together: the general setting is on, the category is
    // marked as freight, and the carrier's entity has a TRANSPORTADORA row naming rule set 9. All
    // three are put in place here, for category 1 and carrier 70.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
        "RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES "
        "(7, 170, 'TRANSPORTES MINAS LTDA', 9, :C)",
        {{"C", Variant(criterio)}});
    // The instalment's number also serves as its row id and sets its term: number 1 falls due
    // after 30 days, number 2 after 60.
    for (auto [numero, percentual] : parcelas)
      db.exec(
          "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, "
          "ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES "
          "(:N, 9, :N, :P, :D)",
          {{"N", Variant(numero)}, {"P", Variant(percentual)}, {"D", Variant(numero * 30)}});
  }

  Aberta aberta;
};

TEST_F(DeParaV2Test, AnNFeOpensMapsAndIsSavedWholeWithWhatItTeaches) {
  // Longer than anything a short text column would keep.
  const std::string nfe = NFe(
      {{"100", "2.5", "100.00", "<vDesc>10.00</vDesc><vOutro>5.00</vOutro>"},
       {"ET-9", "1", "10.00", ""}},
      "105.00",
      "<cobr>" + Dup("002", "2024-05-10", "50.00") + Dup("001", "2024-04-02", "55.00") + "</cobr>",
      "<dhEmi>2024-03-05T10:00:00-03:00</dhEmi>",
      "<infAdic><infCpl>" + std::string(6000, 'X') + "</infCpl></infAdic>");
  // The amounts agree on purpose: 100.00 less 10.00 plus 5.00 is 95.00, the second line adds
  // 10.00, and the titles of 50.00 and 55.00 make the same 105.00. The save would refuse titles
  // that don't match.
  Abre(nfe, 0, [&](Form& f) {
    EXPECT_EQ(f.Caption, "Importação de XML CTe 2.00 e NFe 3.10");
    // The name shown is the one in the supplier's register; the document itself says only
    // EMBALAGENS.
    EXPECT_EQ(f.L_Remetente->Caption, "EMBALAGENS 10%_OFF");
    EXPECT_EQ(f.L_Documento->Caption, "501");
    EXPECT_EQ(f.edt_DataEmi->Text(), "05/03/2024");
    EXPECT_FALSE(f.edt_DataEmi->Enabled());
    EXPECT_FALSE(f.grpDocReferenciados->Visible());
    // Weights and kind come from the third and last volume as written. They are not sums, which
    // would give 18.5 gross for 2, 4 and 12.5.
    EXPECT_EQ(std::tie(f.PesoBruto, f.PesoLiquido, f.EspVol),
              std::make_tuple(std::string("12.5"), std::string("10.5"), std::string("CAIXA")));
    // The titles stand in the document's order, with duplicata 002 first. It is the save that
    // numbers them by due date.
    EXPECT_EQ(Titulos(f), (std::vector<std::string>{"50,00:0", "55,00:0"}));
    EXPECT_EQ(f.RxMemoryData->RecordCount(), 0);

    Categoria(f, kCompra);
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
    // The line without a known supplier code sorts first, without material.
    EXPECT_EQ(Campo(f, 1, "ProdutoDe"), "ET-9");
    EXPECT_EQ(Campo(f, 1, "ProdutoPara"), "");
    EXPECT_EQ(Campo(f, 2, "ProdutoPara"), "1001");
    EXPECT_EQ(Campo(f, 2, "UnidadeMaterial"), "CX");
    EXPECT_EQ(Campo(f, 2, "QuantidadeConvertida"), "30");  // 12 x 2.5
    // The line's 100.00 less its discount of 10.00 plus its other charges of 5.00.
    EXPECT_EQ(Campo(f, 2, "ProdutoValorLiquido"), "95");
    EXPECT_EQ(Campo(f, 2, "CfopPara"), "1101");
    EXPECT_EQ(Campo(f, 2, "IcmsDe"), "000");
    EXPECT_EQ(Campo(f, 2, "IpiPara"), "049");
    // The column shows the PIS situation; the translation is the COFINS one.
    EXPECT_EQ(Campo(f, 2, "CofinsDe"), "02");
    EXPECT_EQ(Campo(f, 2, "CofinsPara"), "50");

    // The clerk maps the second line and drops its title mismatch.
    f.RxMemoryData->SetRecNo(1);
    // With this line also on 1001 and neither line marked in AgruparMaterial, the save makes one
    // item of both. Its quantity is 2.5 + 1 = 3.5 in the document's unit and its goods are worth
    // 90 + 10 = 100, with the 5.00 of other charges kept apart.
    f.RxMemoryData->Edit();
    for (auto [c, v] : {std::pair{"ProdutoPara", "1001"},
                        {"CfopPara", "1101"},
                        {"IcmsPara", "000"},
                        {"IpiPara", "049"},
                        {"CofinsPara", "50"},
                        {"AgruparMaterial", "False"}})
      f.RxMemoryData->FieldByName(c)->SetAsString(v);
    f.rxmDataProdutoChange();
    // The box is queued before the click because the save shows it from inside that click.
    ui.expectBox("Dados Importados com sucesso.").withCaption("Informação");
    f.B_Grava->userClick();
  });
  // The recipient in this document is a person with a CPF of eleven digits, and it reaches the
  // opener through the same callback as a CNPJ would.
  EXPECT_EQ(aberta.destinatario, "12345678909");
  EXPECT_TRUE(aberta.chaveLimpa);
  EXPECT_TRUE(aberta.movido);
  // A modFrete of 1 is stored as freight type F, the weight is the last volume's, and the key is
  // kept as its bare digits without the "NFe" that precedes it in the document's Id.
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                  "TIPO_FRETE || '|' || PESO_BRUTO || '|' || ESPECIE_VOLUMES || '|' || "
                  "CHAVE_ACESSO_NFE || '|' || ORIGEM || '|' || IMPORTADA "
                  "FROM VORTA_MAT.NOTA_ENTRADA"),
            "501|NFe|51|F|12,5|CAIXA|31240377888999000100550010000005011000000011|M|1");
  // A document of 5000 characters or more is not kept with its note.
  ASSERT_GE(nfe.size(), 5000u);
  // Null has no length, so the empty text means that the column was left null. The filler of 6000
  // characters is what takes the document past the limit.
  EXPECT_EQ(Texto("SELECT LENGTH(ARQUIVO_XML) FROM VORTA_MAT.NOTA_ENTRADA"), "");
  // One item of the material: both lines' quantities and values.
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MAX(QUANTIDADE_CONVERSAO) || '|' || "
                  "MAX(VALOR_MERCADORIA) || '|' || MAX(DESPESAS_ACESSORIAS) || '|' || "
                  "MAX(CREDITA_IPI) || '|' || MAX(CREDITA_ICMS) || '|' || MAX(CREDITA_PIS) "
                  "FROM VORTA_MAT.ITEM_ENTRADA"),
            "1|3,5|100|5|0|1|1");
  // Titles by due date: the one of 02/04 is the first.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE (NUMERO_TITULO = '501-1' "
                  "AND VALOR = 55) OR (NUMERO_TITULO = '501-2' AND VALOR = 50)"),
            "2");
  // What the clerk chose maps the next document of the supplier.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL_FORNECEDOR "
                  "WHERE CODIGO_FORNECEDOR = 51 AND CODIGO_MATERIAL = 1001"),
            "1001");
  EXPECT_EQ(Texto("SELECT CODIGO_SITUACAO_IPI_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                  "WHERE CODIGO_SITUACAO_IPI_DE = '049'"),
            "049");
}

TEST_F(DeParaV2Test, ACTeTakesItsCarriersTitlesMapsItsComponentsAndLearnsEveryNewOne) {
  // The rule asks for 30 and 70 per cent. It is set before the form opens, yet it shows in the
  // titles only after a category marked as freight has been chosen.
  RegrasDoTransportador("S", {{1, 30}, {2, 70}});
  // Without this mark on the category, the documents the CT-e carries would not be expected among
  // the saved rows checked at the end.
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 "
      "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  // The parameter is written PEDAGIO and the document says Pedagio: the component is still
  // recognised below, so the names are compared without regard to case.
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, "
      "ALIQUOTA_COFINS) VALUES (100, 1, 'PEDAGIO', 2001, 'SV', '000', 12, '053', 0, '70', 0, 0)");
  // The three components add up to the total: 50.00 + 20.00 + 30.01 = 100.01. The odd cent is
  // there to show where the rounding of the instalments goes.
  const std::string cte =
      CTe("100.01",
          "<Comp><xNome>FRETE PESO</xNome><vComp>50.00</vComp></Comp>"
          "<Comp><xNome>GRIS</xNome><vComp>20.00</vComp></Comp>"
          "<Comp><xNome>Pedagio</xNome><vComp>30.01</vComp></Comp>",
          "",
          "<infNF><mod>04</mod><serie>2</serie><nDoc>77</nDoc><dEmi>2024-03-01</dEmi>"
          "<vNF>500.00</vNF></infNF><infNF><mod>99</mod><nDoc>78</nDoc></infNF>"
          "<infNFe><chave>" +
              std::string(kChaveVendaV2) + "</chave></infNFe>");
  Abre(cte, 1, [&](Form& f) {
    // The field carries the taker's number and not the issuer's: toma 3 picks the recipient,
    // 99888777000166, while the carrier that issued the CT-e is 33444555000166.
    EXPECT_EQ(f.CNPJEmitenteCTe, "99888777000166");
    EXPECT_EQ(f.CNPJTipoCTe, "Destinatario");
    // The key is read from the document's own Id, without its "CTe" prefix. It isn't the one
    // Abre() gave as ChaveAcesso.
    EXPECT_EQ(f.ChaveAcessoNFe, "31240333444555000166570010000009011000000011");
    EXPECT_TRUE(f.grpDocReferenciados->Visible());
    EXPECT_FALSE(f.btnPreview->Visible());
    // Without a category no rule applies yet, and the CT-e bills no invoice.
    EXPECT_EQ(Titulos(f), std::vector<std::string>{});
    EXPECT_TRUE(f.sbInserirTitulo->Enabled());
    TMemTable* d = f.RxMemoryDocRelacionados;
    ASSERT_EQ(d->RecordCount(), 3);
    d->First();
    // Model 04 is named NFP and model 99 gets no name, yet its row is kept. The third document
    // came as a key alone and is taken as an NF-e.
    EXPECT_EQ(d->FieldByName("especie")->AsString(), "NFP");
    EXPECT_EQ(d->FieldByName("DataEmissao")->AsString(), "01/03/2024");
    d->Next();
    EXPECT_EQ(d->FieldByName("especie")->AsString(), "");
    d->Next();
    EXPECT_EQ(d->FieldByName("Mod")->AsString(), "NFe");

    Categoria(f, kCompra);
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 3);
    // Lines without parameter first: no material, IPI "053", no PIS/COFINS.
    EXPECT_EQ(Campo(f, 1, "ProdutoDescricao"), "FRETE PESO");
    EXPECT_EQ(Campo(f, 1, "ProdutoPara"), "");
    EXPECT_EQ(Campo(f, 1, "IpiDe"), "053");
    EXPECT_EQ(Campo(f, 1, "IpiPara"), "053");
    EXPECT_EQ(Campo(f, 1, "CfopPara"), "1352");
    EXPECT_EQ(Campo(f, 1, "IcmsPara"), "000");
    // Nothing is proposed for a component without a parameter, and the save refuses an empty
    // PIS/COFINS, so the clerk has to fill this one in.
    EXPECT_EQ(Campo(f, 1, "CofinsPara"), "");
    EXPECT_EQ(Campo(f, 3, "ProdutoDescricao"), "Pedagio");
    EXPECT_EQ(Campo(f, 3, "ProdutoPara"), "2001");
    EXPECT_EQ(Campo(f, 3, "CofinsPara"), "70");
    EXPECT_EQ(Campo(f, 3, "AliquotaIcms"), "12");
    // The category regenerates the carrier's titles: the first of several
    // approved, the last the remainder.
    EXPECT_EQ(Titulos(f), (std::vector<std::string>{"30,00:1", "70,01:0"}));
    EXPECT_FALSE(f.sbInserirTitulo->Enabled());

    auto* v = f.cxGrid1DBBandedTableView1;
    // Grid rows 0 and 1 are FRETE PESO and GRIS. FRETE PESO gets 2001, which Pedagio already has,
    // so the three lines are saved as only two items.
    for (auto [linha, material] : {std::pair{0, "2001"}, {1, "2002"}}) {
      v->userTypeCell(linha, v->GetColumnByFieldName("ProdutoPara"), material);
      v->userTypeCell(linha, v->GetColumnByFieldName("CofinsPara"), "70");
    }
    ui.expectBox("Dados Importados com sucesso.");
    f.B_Grava->userClick();
  });
  // A CT-e's total is stored as the value of a service with no products, and its freight as type
  // C. The origin is the code of the city where the carriage begins.
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || TIPO_FRETE || '|' || VALOR_SERVICO || '|' || "
                  "TOTAL_PRODUTOS || '|' || ORIGEM_FRETE || '|' || CODIGO_FORNECEDOR "
                  "FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|C|100,01|0|3106200|70");
  // A CT-e's ICMS base is the note's total.
  EXPECT_EQ(
      Texto("SELECT COUNT(*) || '|' || MIN(BASE_CALCULO_ICMS) || '|' || MAX(BASE_CALCULO_ICMS) "
            "FROM VORTA_MAT.ITEM_ENTRADA"),
      "2|100,01|100,01");
  // Both component names the category did not know are learned.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE "
                  "MATERIAL_DESCRICAO_DE IN ('FRETE PESO', 'GRIS')"),
            "2");
  // Of the two titles only the first was approved on the form, and that state has to survive the
  // save.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE CODIGO_FORNECEDOR = 70 AND "
                  "SITUACAO_APROVACAO = 'A'"),
            "1");
  // The key the plant does not have is a document not found, kept without it.
  EXPECT_EQ(
      Texto("SELECT TIPO || '|' || NVL(CHAVE_ACESSO, '-') || '|' || NVL(MODELO, '-') FROM "
            "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE NUMERO_DOCUMENTO IS NULL AND TIPO = 'I'"),
      "I|-|-");
}

// One box of a hundred at 100.00, billed in one title of 100.00.
std::string Caixa(const std::string& extra = "",
                  const std::string& cobr = Dup("001", "2024-04-10", "100.00")) {
  // The line, the total and the title are all 100.00, so the import would be accepted as it
  // stands. A test changes one thing and knows that the refusal comes from that; an extra that
  // alters the line's value would break the balance.
  return NFe({{"100", "1", "100.00", extra}}, "100.00", "<cobr>" + cobr + "</cobr>");
}

TEST_F(DeParaV2Test, ARefusedSaveShowsItsMessageAndWritesNothing) {
  // Warehouse 4 exists and belongs to the company, but material 1001 has a stock row only for
  // warehouse 3. The refusal is therefore about the material and not about an unknown warehouse.
  db.exec(
      "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, "
      "NOME) VALUES (4, 1, 'OUTRO', 'OUTRO')");
  // The value is posted straight into the table, past the checks the grid makes when a cell is
  // typed. A wrong CFOP typed in the grid would be refused there and never reach the save's own
  // check.
  auto poe = [](Form& f, const char* campo, const std::string& valor) {
    f.RxMemoryData->First();
    f.RxMemoryData->Edit();
    f.RxMemoryData->FieldByName(campo)->SetAsString(valor);
    f.RxMemoryData->Post();
  };
  // A case begins as an import that would be accepted and spoils one part of it: the database
  // through antes, the form through clerk, or the document through xml, which is otherwise the
  // plain box.
  struct Caso {
    std::string nome;
    std::string antes;  // SQL run before the form opens
    std::function<void(Form&)> clerk;
    bool caixa;  // a message box (else a message dialog)
    std::string mensagem;
    std::string xml = Caixa();
  };
  const std::vector<Caso> casos = {
      {"entry date tomorrow",
       {},
       [](Form& f) { f.edt_Data->SetText("16/03/2024"); },
       true,
       "Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {"no entry date",
       {},
       [](Form& f) { f.edt_Data->SetText(""); },
       true,
       "Operação não realizada! Data Entrada deve ser informada"},
      {"own CFOP of another direction",
       {},
       [&](Form& f) { poe(f, "CfopPara", "2101"); },
       false,
       "O CFOP informado 2101 está inválido para esta operação! Somente é permitido gravar CFOP "
       "de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
      {"short own CFOP",
       {},
       [&](Form& f) { poe(f, "CfopPara", "110"); },
       false,
       "O Campo CFOP Para 110 não pode ser menor que 4 dígitos."},
      {"no own PIS/COFINS",
       {},
       [&](Form& f) { poe(f, "CofinsPara", ""); },
       true,
       "Existe campo Para do Pis/Cofins que deve ser informado."},
      // 98.50 is 98 in whole units, halves to even.
      {"titles short of the total",
       {},
       [](Form& f) {
         f.RxMTitulos->Edit();
         f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(98.5));
         f.RxMTitulos->Post();
       },
       true,
       "Valor dos Títulos não confere com os itens da nota."},
      // The total agrees, but the second duplicata is a title of nothing.
      {"a duplicata of nothing",
       {},
       {},
       true,
       "Existe título sem valor. Informe o valor do título ou exclua-o.",
       Caixa("", Dup("001", "2024-04-10", "100.00") + Dup("002", "2024-05-10", "0.00"))},
      {"inactive issuer",
       "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151",
       {},
       false,
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      // Inside the transaction: the header already written is rolled back.
      {"warehouse the material is not kept in",
       {},
       [&](Form& f) { poe(f, "CodigoAlmoxarifado", "4"); },
       false,
       "ATENÇÃO: O almoxarifado 4 não está permitido para o material/produto 1001!\r\nVerifique "
       "no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."},
      {"line without stock quantity",
       {},
       [&](Form& f) { poe(f, "QuantidadeConvertida", "0"); },
       true,
       "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
       "a quantidade esteja preenchida! Por Favor Verifique os itens!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (!c.antes.empty()) db.exec(c.antes);
    Abre(c.xml, 0, [&](Form& f) {
      Categoria(f, kCompra);
      // Some cases leave the clerk empty because the fault lies in the document or the tables, and
      // calling an empty std::function throws.
      if (c.clerk) c.clerk(f);
      // The kind of dialog follows from how the message begins, and letter case counts: "ATEN" is
      // shown as information, "Aten" as an error and the others as a warning. A new case that uses
      // a dialog has to fit this scheme.
      if (c.caixa)
        ui.expectBox(c.mensagem);
      else
        ui.expectDlg(c.mensagem.rfind("ATEN", 0) == 0   ? mtInformation
                     : c.mensagem.rfind("Aten", 0) == 0 ? mtError
                                                        : mtWarning,
                     c.mensagem);
      f.B_Grava->userClick();
      // After a refusal the clerk must still have the form and the corrections made on it; Abre()
      // closes it afterwards.
      EXPECT_TRUE(f.Visible());
    });
    ui.verifyAllConsumed();
    // Both tables are counted since a save stopped halfway could leave a header without titles or
    // titles without a note.
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 0);
    // The inactive issuer would make the cases after it fail with the wrong message, so it is made
    // active again after each one.
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 151");
  }
}

TEST_F(DeParaV2Test, AReturnNeedsAClientAndAnUnknownIssuerDoesNotOpen) {
  // Category 2 needs its own translations; without them the lines would lack codes, and the save
  // could stop on those before it asks whether the issuer is a client.
  for (const char* sql :
       {"INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (201, 2, '5101', '1101')",
        "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (201, 2, '000', '000')",
        "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (201, 2, '049', '049')",
        "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (201, 2, '01', '50')"})
    db.exec(sql);
  Abre(Caixa(), 0, [&](Form& f) {
    Categoria(f, kDevolucao);
    ui.expectBox("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.");
    f.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);

  // The issuer is found by the number on its entity, so clearing it makes the same document come
  // from an unregistered company.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = NULL WHERE ID_ENTIDADE = 151");
  // The showing stops silently after the message: the form never appears.
  ui.expectBox("Entidade não cadastrada").withCaption("Importação XML");
  OrigemXMLV2 o;
  o.codEmpresa = Variant(1);
  // EAbort is the exception that ends an operation without a message of its own. The box queued
  // above is thus all the user sees, and the callbacks of the origin can stay empty because no
  // save is reached.
  EXPECT_THROW(AbreNotaEntradaDeParaV2(CriaNotaEntradaDeParaV2(&Application(), Caixa(), o)),
               EAbort);
}

TEST_F(DeParaV2Test, LinesOfOneMaterialBecomeOneItemAndAMarkedLineGivesItsQuantity) {
  // Both rounds use one database, and the first note stays there during the second, which is why
  // the item is looked up under the highest note sequence.
  for (bool marcada : {false, true}) {
    SCOPED_TRACE(marcada ? "last line marked" : "no line marked");
    // Unmarked, the quantities add up to 10 + 5 + 5 = 20; with the last line marked, its 5 is used
    // alone. The values, 100 + 50 + 50 = 200, and the freight, 1 + 2 + 3 = 6, are summed in both
    // rounds. The document bills no titles, and the save accepts that.
    const std::string nfe = NFe({{"100", "10", "100.00", "<vFrete>1.00</vFrete>"},
                                 {"100", "5", "50.00", "<vFrete>2.00</vFrete>"},
                                 {"100", "5", "50.00", "<vFrete>3.00</vFrete>"}},
                                "200.00", "");
    Abre(nfe, 0, [&](Form& f) {
      Categoria(f, kCompra);
      if (marcada) {
        f.RxMemoryData->Last();
        f.RxMemoryData->Edit();
        f.RxMemoryData->FieldByName("AgruparMaterial")->SetAsString("True");
        f.RxMemoryData->Post();
      }
      ui.expectBox("Dados Importados com sucesso.");
      f.B_Grava->userClick();
    });
    // Every line's freight reaches the item, whichever line is marked.
    EXPECT_EQ(Texto("SELECT QUANTIDADE_CONVERSAO || '|' || VALOR_MERCADORIA || '|' || VALOR_FRETE "
                    "FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
                    "(SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA)"),
              marcada ? "5|200|6" : "20|200|6");
  }
}

TEST_F(DeParaV2Test, TypedCodesTheTablesOrTheDirectionRefuseLeaveTheCellAsItWas) {
  Abre(Caixa(), 0, [&](Form& f) {
    Categoria(f, kCompra);
    auto* v = f.cxGrid1DBBandedTableView1;
    // The first digit of an entry CFOP gives the direction: 1 is inside the state and 2 outside
    // it. The issuer calls for 1, so 2101 is refused although the table has it.
    ui.expectDlg(mtWarning,
                 "O CFOP informado 2101 está inválido para esta operação! Somente é permitido "
                 "gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!");
    // Typing through the grid runs the column's check, unlike a value set directly in the table.
    // Each message is queued just before the cell that raises it.
    v->userTypeCell(0, v->GetColumnByFieldName("CfopPara"), "2101");
    ui.expectBox("ICMS inválido.").withCaption("ICMS");
    v->userTypeCell(0, v->GetColumnByFieldName("IcmsPara"), "999");
    ui.expectBox("PIS/Cofins inválido.").withCaption("PIS/COFINS");
    v->userTypeCell(0, v->GetColumnByFieldName("CofinsPara"), "99");
    // The old codes are the ones the category's translation gave, so a refused value neither stays
    // in the cell nor empties it.
    EXPECT_EQ(Campo(f, 1, "CfopPara"), "1101");
    EXPECT_EQ(Campo(f, 1, "IcmsPara"), "000");
    EXPECT_EQ(Campo(f, 1, "CofinsPara"), "50");
    // An NF-e's rates are the document's.
    EXPECT_FALSE(v->GetColumnByFieldName("AliquotaIcms")->Options.Editing);
  });
}

TEST_F(DeParaV2Test, ACTeLineFollowsTheStatesOfItsRouteAndItsSituationsRates) {
  // From Belo Horizonte (MG) to Sao Paulo (SP): entry CFOPs of digit 2.
  const std::string cte = CTe("100.00", "", "", "", "<toma03><toma>3</toma></toma03>", "3550308");
  // The route decides the direction here: it starts in Belo Horizonte and ends in Sao Paulo, so
  // the 1352 that the category gives for 5352 has the wrong first digit and 2352 is the one that
  // fits.
  Abre(cte, 1, [&](Form& f) {
    // The category's CFOP translation (1352) is refused by the route.
    ui.expectDlg(mtWarning,
                 "O CFOP informado 1352 está inválido para esta operação! Somente é permitido "
                 "gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!");
    // The abort ends the mapping after the warning has been shown, so it comes out of Categoria()
    // and the test has to catch it to go on with the same form.
    EXPECT_THROW(Categoria(f, kCompra), EAbort);
    // The line stays, without the refused code, for the clerk to correct.
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 1);
    // The document lists no components, so its whole value of 100.00 became this one line.
    EXPECT_EQ(Campo(f, 1, "ProdutoDescricao"), "FRETE");
    EXPECT_EQ(Campo(f, 1, "ProdutoValor"), "100");
    EXPECT_EQ(Campo(f, 1, "CfopPara"), "");
    auto* v = f.cxGrid1DBBandedTableView1;
    v->userTypeCell(0, v->GetColumnByFieldName("CfopPara"), "2352");
    // Situation 000 is seeded with taxation type 1, and its rate may be typed.
    v->userTypeCell(0, v->GetColumnByFieldName("IcmsPara"), "000");
    EXPECT_TRUE(v->GetColumnByFieldName("AliquotaIcms")->Options.Editing);
    // Situation 040 has taxation type 2: the rate column is closed and the rate goes to zero, so a
    // rate typed under the earlier situation can't stay behind. The CFOP corrected before is not
    // touched.
    v->userTypeCell(0, v->GetColumnByFieldName("IcmsPara"), "040");
    EXPECT_FALSE(v->GetColumnByFieldName("AliquotaIcms")->Options.Editing);
    EXPECT_EQ(Campo(f, 1, "AliquotaIcms"), "0");
    EXPECT_EQ(Campo(f, 1, "CfopPara"), "2352");
  });
}

TEST_F(DeParaV2Test, ADirectApplicationLineIsPaidForByItsDistribution) {
  // The distribution is checked against the chart of accounts by the number in CONTA, so 3101 has
  // to exist there for the company.
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO) VALUES (1, 1, 3101, 'MANUTENCAO')");
  // Supplier code 200 leads to material 1002, which is seeded for direct application. That is what
  // asks for a distribution of the line's cost.
  const std::string nfe = NFe({{"200", "1", "100.60", ""}}, "100.60",
                              "<cobr>" + Dup("001", "2024-04-10", "100.60") + "</cobr>");
  Abre(nfe, 0, [&](Form& f) {
    Categoria(f, kCompra);
    f.RxMemoryData->First();
    // The handler is called by name so that the distribution panel follows the current line even
    // if First() had nowhere to move.
    f.RxMemoryDataAfterScroll();
    ASSERT_TRUE(f.GBDistribuicao->Visible());
    f.BIncluirDistribuicao->userClick();
    auto* d = f.cxGridDBDistribuicao;
    ui.expectBox("Conta Contábil não existe!").withCaption("Distribuição de Custo");
    d->userTypeCell(0, d->GetColumnByFieldName("CodigoContaContabil"), "9999");
    ui.expectDlg(mtError, "É necessário informar o Valor! ");
    d->userTypeCell(0, d->GetColumnByFieldName("CodigoContaContabil"), "3101");
    // The row typed with an account but no value was refused, so its edit is dropped. Below,
    // account and value are both set before Post, because the row is checked as a whole at that
    // point.
    f.RxMDistribuicaoCusto->Cancel();
    f.RxMDistribuicaoCusto->Edit();
    f.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->SetValue(Variant(3101));
    f.RxMDistribuicaoCusto->FieldByName("Valor")->SetValue(Variant(100.40));
    f.RxMDistribuicaoCusto->Post();
    // 100.40 is 100 in whole units, the line's 100.60 is 101.
    ui.expectDlg(mtWarning,
                 "Valor da Distribuição Financeira não confere com os itens da nota. Item:1002");
    // The form stays open after this refusal, and the same distribution is corrected and saved
    // without starting again.
    f.B_Grava->userClick();
    f.RxMDistribuicaoCusto->Edit();
    // Rounded to whole units, 100.55 gives 101 like the line's 100.60, so a difference of five
    // cents passes. What is stored is the value typed, 100,55, and not a rounded one.
    f.RxMDistribuicaoCusto->FieldByName("Valor")->SetValue(Variant(100.55));
    f.RxMDistribuicaoCusto->Post();
    ui.expectBox("Dados Importados com sucesso.");
    f.B_Grava->userClick();
  });
  // The account number is stored as the CODIGO_EMPENHO, together with the line's warehouse; a cost
  // object that was not given stays null and reads here as 0.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || '|' || CODIGO_ALMOXARIFADO || '|' || CODIGO_EMPENHO "
                  "|| '|' || NVL(CODIGO_OBJETO_CUSTO, 0) || '|' || VALOR FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "1002|3|3101|0|100,55");
}

// With the planner seeing a plant's years of notes, items and mappings, an
// import reads only the rows it names.
TEST_F(DeParaV2Test, AnImportSeeksItsRowsAtPlantScale) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  // With this mark on every category, the CT-e's import also looks up the note it carries, and
  // that lookup is watched too.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
  SemVarreduras(db.connection(), grandes, {}, [&] {
    // The order named in xPed isn't in the tables of this test. It is there so that the statements
    // that look for an order are run as well.
    Abre(Caixa("<xPed>2024/15</xPed>"), 0, [&](Form& f) {
      Categoria(f, kCompra);
      ui.expectBox("Dados Importados com sucesso.");
      f.B_Grava->userClick();
    });
    // The component has no parameter in the category, so this import goes through the lookup that
    // finds nothing and through the learning of a new name.
    Abre(CTe("100.00", "<Comp><xNome>FRETE PESO</xNome><vComp>100.00</vComp></Comp>", "",
             "<infNFe><chave>" + std::string(kChaveVendaV2) + "</chave></infNFe>"),
         1, [&](Form& f) {
           Categoria(f, kCompra);
           auto* v = f.cxGrid1DBBandedTableView1;
           v->userTypeCell(0, v->GetColumnByFieldName("ProdutoPara"), "2001");
           v->userTypeCell(0, v->GetColumnByFieldName("CofinsPara"), "70");
           ui.expectBox("Dados Importados com sucesso.");
           f.B_Grava->userClick();
         });
  });
  // Two notes prove that both saves went through. A refused one would have run only part of its
  // statements and left the rest unwatched.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
}

TEST_F(DeParaV2Test, AMaterialBoughtThroughADirectRequestIsSplitAsTheOrderCharges) {
  // Order 15 of 2024 buys material 1001 twice, for 300 and for 100. Each item comes from a request
  // of type 2 with its own account, 3101 and 3102, and only the first names a cost object.
  for (const char* sql : {
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(3101, 'EMBALAGEM', 1), (3102, 'ROTULAGEM', 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (1, 1, 3101, 'EMBALAGEM'), (2, 1, 3102, 'ROTULAGEM')",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (12, 'EXPEDICAO', 1)",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM, NUMERO_PROCESSO, ANO_PROCESSO) "
           "VALUES (15, 2024, 1, 51, 'OC-77', 5, 2024)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, ID_ITEM_COMPRA) VALUES "
           "(15, 2024, 1001, 3, 300, 501), (15, 2024, 1001, 1, 100, 502)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO) "
           "VALUES (1, 501, 2, 3101, 12, 1001, 5, 2024), (2, 502, 2, 3102, NULL, 1001, 5, 2024)",
       })
    db.exec(sql);
  // Supplier code ET-9 is not known, so the line opens without a material and the clerk has to
  // choose one, which is when the order's requests are read.
  const std::string nfe = NFe({{"ET-9", "1", "1000.00", "<xPed>2024/15</xPed>"}}, "1000.00",
                              "<cobr>" + Dup("001", "2024-04-10", "1000.00") + "</cobr>");
  Abre(nfe, 0, [&](Form& f) {
    Categoria(f, kCompra);
    // The item's order joins the list by year and number.
    EXPECT_EQ(f.Memo_OrdemCompra->Lines.Items(), std::vector<std::string>{"2024/15"});
    // The search form is shown from inside the cell button's click, so its handler is queued
    // first. The double click stands for the clerk picking the row that Locate() found.
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      // The listed order's materials are offered with their order.
      ASSERT_TRUE(p.Query->Locate("Ordem Compra", Variant("2024/15")));
      EXPECT_EQ(p.Query->FieldByName("Código")->AsString(), "1001");
      p.DBGrid1DblClick(p.DBGrid1);
    });
    auto* v = f.cxGrid1DBBandedTableView1;
    v->userClickCellButton(0, v->GetColumnByFieldName("ProdutoPara"));
    // Material 1001 is registered without direct application. The line gets the mark from the way
    // its order was requested, not from the material.
    EXPECT_EQ(Campo(f, 1, "AplicacaoDireta"), "1");
    EXPECT_TRUE(f.GBDistribuicao->Visible());
    // The requests' 300 and 100 share the line's 1,000.00.
    std::vector<std::string> rateio;
    // Each request takes its part of the 400 ordered: 1000 x 300 / 400 = 750 and 1000 x 100 / 400
    // = 250. The second has no cost object, so the middle of its text is empty.
    for (f.RxMDistribuicaoCusto->First(); !f.RxMDistribuicaoCusto->Eof();
         f.RxMDistribuicaoCusto->Next())
      rateio.push_back(f.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsString() +
                       ":" + f.RxMDistribuicaoCusto->FieldByName("ObjetoCusto")->AsString() + ":" +
                       f.RxMDistribuicaoCusto->FieldByName("Valor")->AsString());
    EXPECT_EQ(rateio, (std::vector<std::string>{"3101:EXPEDICAO:750", "3102::250"}));
    // A second choice of the material proposes nothing more.
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      ASSERT_TRUE(p.Query->Locate("Código", Variant(1001)));
      p.DBGrid1DblClick(p.DBGrid1);
    });
    v->userClickCellButton(0, v->GetColumnByFieldName("ProdutoPara"));
    // The table may be filtered to part of its rows; with the filter off, shares proposed twice
    // would be counted wherever they are, and there must still be two.
    f.RxMDistribuicaoCusto->SetFiltered(false);
    EXPECT_EQ(f.RxMDistribuicaoCusto->RecordCount(), 2);
    ui.expectBox("Dados Importados com sucesso.");
    f.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 2);
  // Saving the note also records the order as delivered, under the year and number given in the
  // document's xPed.
  EXPECT_EQ(Texto("SELECT ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA FROM "
                  "VORTA_MAT.ORDEM_COMPRA_ENTREGUE"),
            "2024/15");
}

TEST_F(DeParaV2Test, TheCategoryMapsOnceAndAnUnknownOneMapsNothing) {
  Abre(Caixa(), 0, [&](Form& f) {
    // Nothing happens for no category.
    Categoria(f, 0);
    EXPECT_EQ(f.RxMemoryData->RecordCount(), 0);
    ui.expectBox("Categoria de entrada não cadastrada").withCaption(".:: Informação ::.");
    // The unknown category shows its message and then aborts, leaving no lines. It does not use up
    // the one mapping either: the next valid category still maps the document.
    EXPECT_THROW(Categoria(f, 99), EAbort);
    EXPECT_EQ(f.RxMemoryData->RecordCount(), 0);
    Categoria(f, kCompra);
    EXPECT_EQ(f.lblCategoria->Caption, "COMPRA DE MATERIAL");
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 1);
    // A later category changes the label, not what the clerk may have
    // corrected on the lines.
    f.RxMemoryData->Edit();
    // 1102 differs from the 1101 that the translation gave, so a second mapping of the lines would
    // show by bringing 1101 back.
    f.RxMemoryData->FieldByName("CfopPara")->SetAsString("1102");
    f.RxMemoryData->Post();
    Categoria(f, kDevolucao);
    EXPECT_EQ(f.lblCategoria->Caption, "DEVOLUCAO DE VENDA");
    EXPECT_EQ(f.RxMemoryData->RecordCount(), 1);
    EXPECT_EQ(Campo(f, 1, "CfopPara"), "1102");
  });
}

TEST_F(DeParaV2Test, TitlesByHandAreACTesAndNameARegisteredPayee) {
  Abre(Caixa(), 0, [&](Form& f) {
    EXPECT_FALSE(f.pTituloPagar->Visible());
    // The handler is called directly because the button's panel is hidden for an NF-e. The count
    // stays at the one title of the document, so the handler itself refuses to add another.
    f.sbInserirTituloClick(f.sbInserirTitulo);
    EXPECT_EQ(f.RxMTitulos->RecordCount(), 1);
  });
  Abre(CTe("80.00", "", "<cobr><fat><nFat>9</nFat><vOrig>80.00</vOrig></fat></cobr>", ""), 1,
       [&](Form& f) {
         // The invoice is the title; the clerk adds another of nothing.
         EXPECT_EQ(Titulos(f), std::vector<std::string>{"80,00:0"});
         f.sbInserirTitulo->userClick();
         f.RxMTitulos->Last();
         // A title added by hand starts with number 0 and with the CT-e's carrier as its payee.
         EXPECT_EQ(f.RxMTitulos->FieldByName("NumeroDuplicata")->AsString(), "0");
         EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "TRANSPORTES MINAS");
         auto* t = f.cxGrid2DBTableView1;
         ui.expectBox("Fornecedor não existe!").withCaption("Títulos");
         // Row 1 of the grid is the added title, since rows count from 0. The unknown payee leaves
         // the title in edit, so Cancel() is called before a registered one is typed.
         t->userTypeCell(1, t->GetColumnByFieldName("Fornecedor"), "999");
         f.RxMTitulos->Cancel();
         t->userTypeCell(1, t->GetColumnByFieldName("Fornecedor"), "51");
         EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "EMBALAGENS 10%_OFF");
         // Deletion acts on the current title, the added one, and leaves the invoice's title as it
         // was.
         f.sbExcluirTitulo->userClick();
         EXPECT_EQ(Titulos(f), std::vector<std::string>{"80,00:0"});
         // A title added and left at nothing is not saved as a payable.
         Categoria(f, kCompra);
         auto* v = f.cxGrid1DBBandedTableView1;
         // The lines are filled in with a material and a PIS/COFINS situation so that nothing but
         // the empty title is left for the save to refuse.
         for (int linha = 0; linha < f.RxMemoryData->RecordCount(); ++linha) {
           v->userTypeCell(linha, v->GetColumnByFieldName("ProdutoPara"), "2001");
           v->userTypeCell(linha, v->GetColumnByFieldName("CofinsPara"), "70");
         }
         f.sbInserirTitulo->userClick();
         ui.expectBox("Existe título sem valor. Informe o valor do título ou exclua-o.")
             .withCaption("Informação");
         f.B_Grava->userClick();
         // The check is made while the form is still open, so the refusal is known to come from
         // this click and not from something later.
         ui.verifyAllConsumed();
         EXPECT_TRUE(f.Visible());
       });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  // An invoice billed in instalments is paid by them, each with its own
  // value and due date (the emission day when it gives none), not twice.
  Abre(CTe("80.00", "",
           "<cobr><fat><nFat>9</nFat><vOrig>80.00</vOrig></fat>" +
               Dup("9-1", "2024-04-11", "50.00") + "<dup><nDup>9-2</nDup><vDup>30.00</vDup></dup>" +
               "</cobr>",
           ""),
       1, [&](Form& f) {
         // With instalments present, the invoice's own 80.00 makes no title: 50.00 + 30.00 already
         // pay it, and a third title would double the debt.
         EXPECT_EQ(Titulos(f), (std::vector<std::string>{"50,00:0", "30,00:0"}));
         f.RxMTitulos->First();
         EXPECT_EQ(DateToStr(f.RxMTitulos->FieldByName("DataVencimento")->AsDateTime()),
                   "11/04/2024");
         f.RxMTitulos->Next();
         EXPECT_EQ(DateToStr(f.RxMTitulos->FieldByName("DataVencimento")->AsDateTime()),
                   "12/03/2024");
       });
}

// Under a database that fails at each statement, an imported NF-e is kept
// whole with its items, titles, document and what it teaches, or not at
// all, and success is told only of a whole one.
TEST_F(DeParaV2Test, AnImportIsWholeOrNotThere) {
  // The document's single title equals its only line, so nothing but the database failures can
  // stop this save.
  const std::string nfe = NFe({{"100", "2.5", "100.00", ""}}, "100.00",
                              "<cobr>" + Dup("001", "2024-04-02", "100.00") + "</cobr>",
                              "<dhEmi>2024-03-05T10:00:00-03:00</dhEmi>", "");
  Abre(nfe, 0, [&](Form& f) {
    Categoria(f, kCompra);
    // The checker takes the save as a function because it has to run it many times; Success is the
    // text that may appear only when the whole import was written.
    FaultedSave save;
    save.Name = "a supplier NF-e imported with the earlier 3.10 mapping form";
    save.Success = "Dados Importados com sucesso.";
    // The success box is queued again on every attempt, since each one is a new click on the same
    // form.
    save.Save = [&] {
      ui.expectBox("Dados Importados com sucesso.").withCaption("Informação");
      f.B_Grava->userClick();
    };
    ExpectWholeOrNothing(save);
    // The form is saved once more after the failed attempts, so they must not have spoiled what it
    // holds.
    save.Save();
  });
}

}  // namespace
}  // namespace vorta

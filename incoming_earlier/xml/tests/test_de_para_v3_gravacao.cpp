// The V3 form's save: an NF-e and a CT-e go through to a written note with
// its items, titles, documents and what the clerk's mapping teaches; the
// checks refuse what cannot be written, and a refusal or failure in the
// middle leaves nothing of the note.
#include <gtest/gtest.h>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/xml/tests/ImportacaoXMLAnteriorTest.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {
namespace {

using Form = TF_Nota_Entrada_DE_PARA_Produtos_V3;

class GravacaoV3Anterior : public ImportacaoXMLAnteriorTest {
 protected:
  GravacaoV3Anterior() {
    for (const char* sql : {
             "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE IN (300, 310)",
             // What the earlier note screens check of the supplier when they write an item.
             "UPDATE VORTA_MAT.FORNECEDOR SET UF = 'SP', CGC = '12.345.678/0001-95' "
             "WHERE CODIGO_FORNECEDOR = 7",
             "UPDATE VORTA_MAT.FORNECEDOR SET UF = 'MS', CGC = '11.222.333/0001-81' "
             "WHERE CODIGO_FORNECEDOR = 70",
             "UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 35 WHERE UF = 'SP'",
             "INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES "
             "('MS', 'MATO GROSSO DO SUL', 50)",
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = 1, CREDITA_IPI = 0 "
             "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
             "DESCRICAO, ATIVA, SERVICOS, RELACIONAR_DOCUMENTOS, DEVOLUCAO) VALUES "
             "(6, 'FRETE SOBRE COMPRAS', 1, 1, 1, 0)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, "
             "NOME) VALUES (3, 1, 'CENTRAL', 'CENTRAL'), (4, 1, 'OBRAS', 'OBRAS')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA) VALUES ('CX'), ('UN'), "
             "('RL'), ('SV')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, APLICACAO_DIRETA, CODIGO_ALMOXARIFADO) VALUES "
             "(900, 'CAIXA EMBARQUE', 'CX', 'D', 0, 3), (902, 'ETIQUETA TERMICA', 'RL', 'D', 0, "
             "3), (901, 'FRETE SOBRE COMPRAS', 'SV', 'D', 0, 3), (903, 'PEDAGIO', 'SV', 'D', 0, 3)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (900, 'UN', 0.01), (900, 'CX', 1), (900, 'RL', 1), "
             "(902, 'RL', 1), (901, 'SV', 1), (903, 'SV', 1)",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(900, 3, 1), (902, 3, 1), (901, 3, 1), (903, 3, 1)",
             "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
             "CODIGO_MATERIAL, CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) VALUES "
             "(101, 900, 7, 'EMB-0042')",
             "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
             "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 4)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('2101', 'COMPRA FORA', 'E', 'FE'), "
             "('2352', 'FRETE FORA', 'E', 'FE')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '6101', '2101')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 6, '6352', '2352')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES "
             "('000', 1, 0, 0), ('020', 1, 1, 0), ('040', 2, 0, 0)",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('050', 'E', 1), ('053', 'E', 2)",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (101, 1, '050', '050')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES "
             "('50', 'E', 1, 0), ('70', 'E', 2, 0)",
             "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (101, 1, '01', '50')",
         })
      db.exec(sql);
    Form::ParametroCteGravado = false;
    // The sample documents were issued in December 2026.
    clock.Set(kHoje + 10.0 / 24.0);
  }
  static constexpr double kHoje = 46376;  // 20/12/2026

  // The form the dialog opens on the document; `clerk` works it.
  void Mostra(int tipo, const std::string& texto, const std::function<void(Form&)>& clerk) {
    dialogo->RGPTIPO->SetItemIndex(tipo);
    dialogo->codEmpresa = Variant(1.0);
    dialogo->edt_ChaveAcesso->SetText(kChave400);
    auto* f = make<Form>(dialogo);
    ScopeExit libera([f] { f->Free(); });
    f->PoeDocumento(texto);
    f->ExecutaWS();
    if (tipo == 0) f->codigo_fornecedor = 7;
    ui.onModal<Form>([&](Form& g) {
      clerk(g);
      if (g.Visible()) g.Close();
    });
    f->ShowModal();
  }
  static void Prepara(Form& f, const std::string& categoria) {
    f.edt_Data->SetText(DateToStr(Date()));
    f.edt_CategoriaEntrada->typeAndLeave(categoria);
  }
  // Types the target codes of the document's line `idItem`.
  static void Mapeia(Form& f, int idItem,
                     std::initializer_list<std::pair<const char*, const char*>> codigos) {
    auto* v = f.cxGrid1DBBandedTableView1;
    ASSERT_TRUE(f.RxMemoryData->Locate("id_item", Variant(idItem)));
    for (auto [campo, valor] : codigos)
      v->userTypeCell(f.RxMemoryData->RecNo() - 1, v->GetColumnByFieldName(campo), valor);
  }
  void Grava(Form& f) {
    ui.expectBox("Dados Importados com sucesso.").withCaption("Informação");
    f.B_Grava->userClick();
  }
  // The sample NF-e under a key whose check digit holds, as the earlier
  // note screens check it when the unit costs are worked out again.
  static constexpr const char* kChaveValida = "35261212345678000195550010000123451123456782";
  static std::string NFe() {
    std::string t = Amostra("nfe_400.xml");
    for (std::size_t i; (i = t.find(kChave400)) != std::string::npos;)
      t.replace(i, 44, kChaveValida);
    return t;
  }
  std::string Texto(const std::string& sql) { return db.value(sql).AsString(); }
  int Linhas(const std::string& tabela) {
    return db.value("SELECT COUNT(*) FROM " + tabela).AsInteger();
  }
  // The document's first line named 902 with codes of no credit.
  static void MapeiaEtiqueta(Form& f) {
    Mapeia(f, 2,
           {{"ProdutoPara", "902"},
            {"CfopPara", "2101"},
            {"IcmsPara", "020"},
            {"IpiPara", "053"},
            {"CofinsPara", "70"}});
  }
};

TEST_F(GravacaoV3Anterior, AnNFeIsWrittenWithItsItemsTitlesAndWhatTheClerkMapped) {
  TF_Nota_Entrada& lista = AbreAntiga();
  const Variant chave = lista.Q_Nota_Entrada->ParamByName("CHAVE").Value();
  Mostra(0, NFe(), [&](Form& f) {
    EXPECT_TRUE(f.B_Grava->Visible());
    EXPECT_TRUE(f.Grava1->Visible);
    Prepara(f, "1");
    MapeiaEtiqueta(f);
    Grava(f);
    EXPECT_FALSE(f.Visible());
  });
  EXPECT_EQ(dialogo->edt_ChaveAcesso->Text(), "");
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                  "TIPO_FRETE || '|' || TOTAL_PRODUTOS || '|' || VALOR_SERVICO || '|' || "
                  "VALOR_TOTAL || '|' || CHAVE_ACESSO_NFE || '|' || ID_MODELO_DOCUMENTO_EFD || "
                  "'|' || SITUACAO || IMPORTADA || CODIGO_INDICE || '|' || "
                  "NVL(LENGTH(ARQUIVO_XML), 0) FROM VORTA_MAT.NOTA_ENTRADA"),
            std::string("12345|NFe|7|C|3250|0|3382,5|") + kChaveValida + "|1|A11|0");
  // The taxed line keeps its rates; the other's situations give no credit.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || '|' || QUANTIDADE || '|' || QUANTIDADE_CONVERSAO || "
                  "'|' || VALOR_MERCADORIA || '|' || VALOR_TOTAL || '|' || BASE_CALCULO_ICMS || "
                  "'|' || ALIQUOTA_IPI_NFE || '|' || BASE_CALCULO_IPI || '|' || CREDITA_ICMS || "
                  "CREDITA_IPI || '|' || VALOR_FRETE FROM VORTA_MAT.ITEM_ENTRADA "
                  "WHERE CODIGO_MATERIAL = 900"),
            "900|10|1000|2315|2432,5|2365|5|2350|10|50");
  EXPECT_EQ(Texto("SELECT ICMS || '|' || ALIQUOTA_IPI_NFE || '|' || BASE_CALCULO_IPI || '|' || "
                  "ALIQUOTA_PIS || '|' || VALOR_PIS_NFE || '|' || BASE_CALCULO_ICMS || '|' || "
                  "SITUACAO_TRIBUTARIA_ICMS FROM VORTA_MAT.ITEM_ENTRADA "
                  "WHERE CODIGO_MATERIAL = 902"),
            "12|0|0|0|0|600,03|020");
  EXPECT_EQ(Texto("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR, ';') WITHIN GROUP (ORDER BY "
                  "DATA_VENCIMENTO) FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = "
                  "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA)"),
            "12345-1=1691,25;12345-2=1691,25");
  // The supplier's new code is kept as the document gives it; the clerk's
  // situations translate the document's next time.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL_FORNECEDOR FROM VORTA_MAT.MATERIAL_FORNECEDOR "
                  "WHERE CODIGO_FORNECEDOR = 7 AND CODIGO_MATERIAL = 902"),
            "ETQ-0007");
  EXPECT_EQ(Texto("SELECT CODIGO_SITUACAO_IPI_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                  "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1 AND CODIGO_SITUACAO_IPI_DE = '053'"),
            "053");
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA "
                  "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1 AND CODIGO_ST_DE = '020'"),
            "020");
  // The earlier item screen worked the unit cost out again from the note
  // (the save wrote 2350 / 10).
  EXPECT_EQ(Texto("SELECT VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 900"),
            "221,324");
  // The list reopens with the clerk's filter, not on the saved note alone.
  EXPECT_EQ(lista.Q_Nota_Entrada->ParamByName("CHAVE").Value().AsString(), chave.AsString());
}

// A CT-e of a service category: no products, the service value, the
// note's total as every item's ICMS base (and IPI base where taxed), the
// documents it carries, and the freight component it taught.
TEST_F(GravacaoV3Anterior, ACTeIsWrittenWithItsDocumentsAndLearnsOneFreightComponent) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
           "CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, "
           "ALIQUOTA_COFINS) VALUES (101, 6, 'FRETE PESO', 901, 'SV', '000', 12, '053', 0, '70', "
           "0, 0)",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, "
           "TIPO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES "
           "(1, 1, '35261212345678000195550010000123451123456789', 1, 77)",
       })
    db.exec(sql);
  // Short enough to be kept with the note.
  std::string cte;
  for (char c : Amostra("cte_300.xml"))
    if (c != '\n' && (c != ' ' || (!cte.empty() && cte.back() != ' ' && cte.back() != '>')))
      cte += c;
  ASSERT_LT(cte.size(), 5000u);
  Mostra(1, cte, [&](Form& f) {
    Prepara(f, "6");
    Mapeia(f, 0, {{"CofinsPara", "70"}});
    Mapeia(f, 1,
           {{"ProdutoPara", "903"},
            {"CfopPara", "2352"},
            {"IcmsPara", "000"},
            {"IpiPara", "050"},
            {"CofinsPara", "70"}});
    // The invoice's one instalment is its title, due when it says.
    ASSERT_EQ(f.RxMTitulos->RecordCount(), 1);
    Grava(f);
  });
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || TIPO_FRETE || '|' || "
                  "TOTAL_PRODUTOS || '|' || VALOR_SERVICO || '|' || LENGTH(ARQUIVO_XML) "
                  "FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|70|C|0|1480|" + std::to_string(cte.size()));
  EXPECT_EQ(Texto("SELECT LISTAGG(CODIGO_MATERIAL || ':' || VALOR_MERCADORIA || ':' || "
                  "BASE_CALCULO_ICMS || ':' || BASE_CALCULO_IPI, ';') WITHIN GROUP (ORDER BY "
                  "CODIGO_MATERIAL) FROM VORTA_MAT.ITEM_ENTRADA"),
            "901:1300:1480:0;903:180:1480:1480");
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MAX(NUMERO_TITULO) || '|' || MAX(VALOR) || '|' || "
                  "TO_CHAR(MAX(DATA_VENCIMENTO), 'DD/MM/YYYY') FROM VORTA_FIN.TITULO_PAGAR"),
            "1|9876-1|1480|28/12/2026");
  // The plant's own outgoing note by its key; a key of no note of the plant
  // is kept as a document not found.
  EXPECT_EQ(Texto("SELECT LISTAGG(NVL(TIPO, '-') || ':' || NVL(MODELO, '-') || ':' || "
                  "NVL(TO_CHAR(NOTA_SAIDA_RELACIONADA), '-'), ';') WITHIN GROUP (ORDER BY "
                  "ID_NOTA_ENTRADA_DOCUMENTOS) FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"),
            "S:NFE:77;I:-:-");
  // The unknown component is learned, once while the library stays loaded.
  EXPECT_EQ(Texto("SELECT LISTAGG(MATERIAL_DESCRICAO_DE || ':' || CODIGO_MATERIAL || ':' || "
                  "CST_IPI, ';') WITHIN GROUP (ORDER BY MATERIAL_DESCRICAO_DE) "
                  "FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE"),
            "FRETE PESO:901:053;PEDAGIO:903:050");
  EXPECT_TRUE(Form::ParametroCteGravado);
}

// A CT-e billed in instalments is paid by them, each with its own value and
// due date, not by the invoice beside them; a title left worth nothing (an
// instalment that gives no value, one added by hand and not filled) stops
// the save instead of becoming a payable of nothing.
TEST_F(GravacaoV3Anterior, ACTeInstalmentsAreItsTitlesAndATitleOfNothingIsRefused) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, "
      "ALIQUOTA_COFINS) VALUES (101, 6, 'FRETE PESO', 901, 'SV', '000', 12, '053', 0, '70', 0, 0)");
  const std::string amostra = Amostra("cte_300.xml");
  const std::size_t de = amostra.find("<dup>"), ate = amostra.rfind("</dup>") + 6;
  ASSERT_NE(de, std::string::npos);
  auto comParcelas = [&](const std::string& dups) {
    return amostra.substr(0, de) + dups + amostra.substr(ate);
  };
  auto dup = [](const char* n, const char* venc, const char* valor) {
    return std::string("<dup><nDup>") + n + "</nDup><dVenc>" + venc + "</dVenc>" +
           (*valor ? std::string("<vDup>") + valor + "</vDup>" : "") + "</dup>";
  };
  auto prepara = [](Form& f) {
    Prepara(f, "6");
    Mapeia(f, 0, {{"CofinsPara", "70"}});
    Mapeia(f, 1,
           {{"ProdutoPara", "903"},
            {"CfopPara", "2352"},
            {"IcmsPara", "000"},
            {"IpiPara", "050"},
            {"CofinsPara", "70"}});
  };
  struct Caso {
    const char* descricao;
    std::string dups;
    bool incluiAMao;
  };
  const Caso recusas[] = {
      {"an instalment without its value",
       dup("9876-1", "2026-12-28", "1480.00") + dup("9876-2", "2027-01-10", ""), false},
      {"a title added by hand and left at nothing", dup("9876-1", "2026-12-28", "1480.00"), true},
  };
  for (const Caso& c : recusas) {
    SCOPED_TRACE(c.descricao);
    Mostra(1, comParcelas(c.dups), [&](Form& f) {
      prepara(f);
      if (c.incluiAMao) f.sbInserirTitulo->userClick();
      ui.expectBox("Existe título sem valor. Informe o valor do título ou exclua-o.")
          .withCaption("Informação");
      f.B_Grava->userClick();
      ui.verifyAllConsumed();
      EXPECT_TRUE(f.Visible());
    });
    EXPECT_EQ(Linhas("VORTA_MAT.NOTA_ENTRADA"), 0);
    EXPECT_EQ(Linhas("VORTA_FIN.TITULO_PAGAR"), 0);
  }
  Mostra(1,
         comParcelas(dup("9876-2", "2027-01-27", "480.00") +
                     dup("9876-1", "2027-01-12", "1000.00")),
         [&](Form& f) {
           prepara(f);
           Grava(f);
         });
  EXPECT_EQ(Texto("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR || '@' || "
                  "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), ';') WITHIN GROUP (ORDER BY "
                  "NUMERO_TITULO) FROM VORTA_FIN.TITULO_PAGAR"),
            "9876-1=1000@12/01/2027;9876-2=480@27/01/2027");
}

// Each check refuses with its words before anything is written, or rolls
// back what the save wrote; the form stays open with the clerk's work.
TEST_F(GravacaoV3Anterior, EachCheckRefusesAndLeavesNoNote) {
  const std::string info = ".:: Informação ::.";
  struct Caso {
    const char* descricao;
    std::vector<const char*> sql, desfaz;  // the case's data, and undoing it
    std::function<void(Form&)> clerk;
    DialogKind tipo;  // a box, or the dialog of mtError/mtInformation
    std::string mensagem, titulo;
    TMsgDlgType dialogo = mtInformation;
  };
  const Caso casos[] = {
      {"no entry date",
       {},
       {},
       [](Form& f) { f.edt_Data->SetText(""); },
       DialogKind::MessageBox,
       "Operação não realizada! Data Entrada deve ser informada",
       info},
      {"entry date tomorrow",
       {},
       {},
       [](Form& f) { f.edt_Data->SetText(DateToStr(TDateTime(kHoje + 1))); },
       DialogKind::MessageBox,
       "Operação não realizada! Data Entrada não pode ser superior a data atual.",
       info},
      {"emission date tomorrow",
       {},
       {},
       [](Form& f) { f.edt_DataEmi->SetText(DateToStr(TDateTime(kHoje + 1))); },
       DialogKind::MessageBox,
       "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão "
       "não informada.",
       info},
      {"orders required",
       {"UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 1"},
       {"UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 0"},
       [](Form&) {},
       DialogKind::MessageBox,
       "Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria "
       "Informada é Obrigatório.",
       info},
      {"a line without material",
       {},
       {},
       [](Form&) {},
       DialogKind::MessageBox,
       "Existe campo Para do produto que deve ser informado.",
       "informação"},
      {"a line without IPI",
       {},
       {},
       [](Form& f) {
         Mapeia(f, 2,
                {{"ProdutoPara", "902"},
                 {"CfopPara", "2101"},
                 {"IcmsPara", "020"},
                 {"CofinsPara", "70"}});
       },
       DialogKind::MessageBox,
       "Existe campo Para do IPI que deve ser informado.",
       "Informação"},
      {"titles off the total",
       {},
       {},
       [](Form& f) {
         MapeiaEtiqueta(f);
         f.RxMTitulos->First();
         f.RxMTitulos->Edit();
         f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(1691.26));
         f.RxMTitulos->Post();
       },
       DialogKind::MessageBox,
       "Valor dos Títulos não confere com os itens da nota.",
       "Informação"},
      {"a return from a supplier",
       {},
       {},
       [](Form& f) {
         MapeiaEtiqueta(f);
         f.edt_CategoriaEntrada->typeAndLeave("2");
       },
       DialogKind::MessageBox,
       "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
       "Informação"},
      {"an inactive issuer",
       {"UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 300"},
       {"UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 300"},
       [](Form& f) { MapeiaEtiqueta(f); },
       DialogKind::MessageDlg,
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       "",
       mtError},
      {"a warehouse without the material",
       {"DELETE FROM VORTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 902"},
       {"INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
        "(902, 3, 1)"},
       [](Form& f) { MapeiaEtiqueta(f); },
       DialogKind::MessageDlg,
       "ATENÇÃO: O almoxarifado 3 não está permitido para o material/produto 902!\r\nVerifique "
       "no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.",
       ""},
      {"an unknown unit",
       {"DELETE FROM VORTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = 'RL'"},
       {"INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA) VALUES ('RL')"},
       [](Form& f) { MapeiaEtiqueta(f); },
       DialogKind::MessageBox,
       "Unidade de Medida informada não existe! Por Favor verifique!",
       "Nota Entrada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    for (const char* sql : c.sql) db.exec(sql);
    Mostra(0, NFe(), [&](Form& f) {
      Prepara(f, "1");
      c.clerk(f);
      if (c.tipo == DialogKind::MessageBox)
        ui.expectBox(c.mensagem).withCaption(c.titulo);
      else
        ui.expectDlg(c.dialogo, c.mensagem);
      f.B_Grava->userClick();
      ui.verifyAllConsumed();
      EXPECT_TRUE(f.Visible());
    });
    EXPECT_EQ(Linhas("VORTA_MAT.NOTA_ENTRADA"), 0);
    EXPECT_EQ(Linhas("VORTA_MAT.ITEM_ENTRADA"), 0);
    for (const char* sql : c.desfaz) db.exec(sql);
  }
}

// A category that records remittance returns has every item name the
// storage remittance it brings back: without one the save stops before
// anything is written, with one the item keeps it.
TEST_F(GravacaoV3Anterior, EachItemOfARemittanceReturnNamesItsRemittance) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (61, 300)",
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
           "REMESSA_ARMAZENAGEM) VALUES (40, 1)",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, "
           "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (800, 5150, 'I', 61, 40), "
           "(801, 5160, 'I', 61, 40)",
           "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (80, 900), "
           "(81, 902)",
           "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
           "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (1, 800, 80), (2, 801, 81)",
       })
    db.exec(sql);
  Mostra(0, NFe(), [&](Form& f) {
    Prepara(f, "1");
    MapeiaEtiqueta(f);
    Mapeia(f, 1, {{"NotaRemessa", "5150"}});
    ui.expectBox("Existe campo Nota Remessa que deve ser informado.").withCaption("Informação");
    f.B_Grava->userClick();
    ui.verifyAllConsumed();
    EXPECT_EQ(Linhas("VORTA_MAT.NOTA_ENTRADA"), 0);
    Mapeia(f, 2, {{"NotaRemessa", "5160"}});
    Grava(f);
  });
  EXPECT_EQ(Texto("SELECT LISTAGG(CODIGO_MATERIAL || ':' || SEQUENCIAL_NOTA_SAIDA, ';') WITHIN "
                  "GROUP (ORDER BY CODIGO_MATERIAL) FROM VORTA_MAT.ITEM_ENTRADA"),
            "900:800;902:801");
}

// A refusal after the first title was written takes back the whole note:
// header, items, titles and what the lines taught.
TEST_F(GravacaoV3Anterior, ASecondTitlesInactiveSupplierLeavesNothingBehind) {
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
      "(320, 320, 'FACTORING PARADA', 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
      "(8, 320, 'FACTORING PARADA')");
  Mostra(0, NFe(), [&](Form& f) {
    Prepara(f, "1");
    MapeiaEtiqueta(f);
    // The title due last is the factoring's.
    f.RxMTitulos->Last();
    f.RxMTitulos->Edit();
    f.RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(8));
    f.RxMTitulos->Post();
    ui.expectDlg(mtError,
                 "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                 "Cadastro de Entidades! ");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Visible());
  });
  for (const char* tabela : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA",
                             "VORTA_FIN.TITULO_PAGAR", "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"})
    EXPECT_EQ(Linhas(tabela), 0) << tabela;
  EXPECT_EQ(Linhas("VORTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = 902"), 0);
  EXPECT_EQ(Linhas("VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI_DE = '053'"),
            0);
}

// Two lines of one material are one item: their quantities, values and
// freight added up, and the retained ST rate one line's, not their sum.
TEST_F(GravacaoV3Anterior, LinesOfOneMaterialBecomeOneItem) {
  Mostra(0, NFe(), [&](Form& f) {
    Prepara(f, "1");
    Mapeia(f, 2,
           {{"ProdutoPara", "900"},
            {"CfopPara", "2101"},
            {"IcmsPara", "020"},
            {"IpiPara", "053"},
            {"CofinsPara", "70"}});
    for (TMemTable* r = f.RxMemoryData; int id : {1, 2}) {
      ASSERT_TRUE(r->Locate("id_item", Variant(id)));
      r->Edit();
      r->FieldByName("ALIQUOTA_ICMS_ST_RETIDO")->SetValue(Variant(18.0));
      r->Post();
    }
    Grava(f);
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MAX(QUANTIDADE) || '|' || MAX(QUANTIDADE_CONVERSAO) "
                  "|| '|' || MAX(VALOR_MERCADORIA) || '|' || MAX(VALOR_FRETE) || '|' || "
                  "MAX(ALIQUOTA_ICMS_ST_RETIDO) || '|' || MAX(CODIGO_SITUACAO_TRIBUTARIA) "
                  "FROM VORTA_MAT.ITEM_ENTRADA"),
            "1|30|1020|3215|50|18|020");
}

// A directly applied material is paid for by its cost rows: the sums are
// compared as they read, to the last significant digit.
TEST_F(GravacaoV3Anterior, ADirectApplicationMustBeDistributedAsItsLinesCost) {
  Mostra(0, NFe(), [&](Form& f) {
    Prepara(f, "1");
    MapeiaEtiqueta(f);
    TMemTable* r = f.RxMemoryData;
    for (auto [id, valor] : {std::pair{1, 60.0}, {2, 40.005}}) {
      ASSERT_TRUE(r->Locate("id_item", Variant(id)));
      r->Edit();
      r->FieldByName("ProdutoPara")->SetAsString("900");
      r->FieldByName("AplicacaoDireta")->SetValue(Variant(1));
      r->FieldByName("ProdutoValorLiquido")->SetValue(Variant(valor));
      r->Post();
    }
    TMemTable* d = f.RxMDistribuicaoCusto;
    d->SetFiltered(false);
    for (double valor : {60.0, 40.0}) {
      d->Append();
      d->FieldByName("ProdutoPara")->SetAsString("900");
      d->FieldByName("Valor")->SetValue(Variant(valor));
      d->Post();
    }
    ui.expectDlg(mtWarning,
                 "Valor da Distribuição Financeira 100 não confere com os itens da nota. "
                 "Item:900 = 100,005");
    f.B_Grava->userClick();
    ui.verifyAllConsumed();
    d->SetFiltered(false);
    d->Last();
    d->Edit();
    d->FieldByName("Valor")->SetValue(Variant(40.005));
    d->Post();
    Grava(f);
  });
  EXPECT_EQ(Texto("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CODIGO_ALMOXARIFADO || ':' || VALOR, "
                  "';') WITHIN GROUP (ORDER BY VALOR) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "900:3:40,01;900:3:60");
}

// At a plant's scale every statement of an NF-e's and a CT-e's save, the
// unit-cost refresh included, seeks its rows.
TEST_F(GravacaoV3Anterior, ASaveSeeksItsRowsAtPlantScale) {
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, "
      "NUMERO_ORDEM) VALUES (317, 2026, 1, '2026/317')");
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  AbreAntiga();
  SemVarreduras(db.connection(), grandes, {}, [&] {
    Mostra(0, NFe(), [&](Form& f) {
      Prepara(f, "1");
      MapeiaEtiqueta(f);
      Grava(f);
    });
    Mostra(1, Amostra("cte_300.xml"), [&](Form& f) {
      Prepara(f, "6");
      Mapeia(f, 0,
             {{"ProdutoPara", "901"},
              {"CfopPara", "2352"},
              {"IcmsPara", "000"},
              {"IpiPara", "053"},
              {"CofinsPara", "70"}});
      Mapeia(f, 1,
             {{"ProdutoPara", "903"},
              {"CfopPara", "2352"},
              {"IcmsPara", "000"},
              {"IpiPara", "053"},
              {"CofinsPara", "70"}});
      f.RxMTitulos->Last();
      f.sbExcluirTitulo->userClick();
      Grava(f);
    });
  });
  EXPECT_EQ(Linhas("VORTA_MAT.NOTA_ENTRADA"), 2);
  EXPECT_EQ(Linhas("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 1);
}

// The import is one piece of work: under a database that fails at any of
// its statements, the commit among them, the note is there with its items,
// titles, tax lines and document, or not at all, and success is told only
// of a note that is there. The earlier screens are open, so the unit costs
// are worked out again in the same piece of work.
TEST_F(GravacaoV3Anterior, AnImportIsWholeWithItsTaxLinesOrNotThere) {
  AbreAntiga();
  Mostra(0, NFe(), [&](Form& f) {
    Prepara(f, "1");
    MapeiaEtiqueta(f);
    FaultedSave save;
    save.Name = "a supplier NF-e imported with the earlier 4.00 mapping form";
    save.Success = "Dados Importados com sucesso.";
    save.Save = [&] {
      ui.expectBox("Dados Importados com sucesso.").withCaption("Informação");
      f.B_Grava->userClick();
    };
    save.Invariants = {R"sql(
SELECT N.NOTA_ENTRADA || ' has no tax lines' FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
                    WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
)sql"};
    ExpectWholeOrNothing(save);
  });
}

// A CT-e short enough to be kept with its note: the document goes in the
// same piece of work as the note.
TEST_F(GravacaoV3Anterior, ACTeIsWholeWithItsDocumentOrNotThere) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, "
      "ALIQUOTA_COFINS) VALUES (101, 6, 'FRETE PESO', 901, 'SV', '000', 12, '053', 0, '70', 0, "
      "0), (102, 6, 'PEDAGIO', 903, 'SV', '000', 12, '050', 0, '70', 0, 0)");
  std::string cte;
  for (char c : Amostra("cte_300.xml"))
    if (c != '\n' && (c != ' ' || (!cte.empty() && cte.back() != ' ' && cte.back() != '>')))
      cte += c;
  AbreAntiga();
  Mostra(1, cte, [&](Form& f) {
    Prepara(f, "6");
    Mapeia(f, 0, {{"CofinsPara", "70"}});
    Mapeia(f, 1, {{"CfopPara", "2352"}, {"CofinsPara", "70"}});
    f.RxMTitulos->Last();
    f.sbExcluirTitulo->userClick();
    FaultedSave save;
    save.Name = "a supplier CT-e imported with the earlier 3.00 mapping form";
    save.Success = "Dados Importados com sucesso.";
    save.Save = [&] {
      ui.expectBox("Dados Importados com sucesso.").withCaption("Informação");
      f.B_Grava->userClick();
    };
    save.Invariants = {R"sql(
SELECT N.NOTA_ENTRADA || ' has no document' FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.ARQUIVO_XML IS NULL
)sql"};
    ExpectWholeOrNothing(save);
  });
}

}  // namespace
}  // namespace vorta

// The V3 form's save: an NF-e and a CT-e go through to a written note with
// its items, titles, documents and what the clerk's mapping teaches; the
// checks refuse what cannot be written, and a refusal or failure in the
// middle leaves nothing of the note.
#include <gtest/gtest.h>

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
  AbreAntiga();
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
  // The supplier's new code is kept as its digits; the clerk's situations
  // translate the document's next time.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL_FORNECEDOR FROM VORTA_MAT.MATERIAL_FORNECEDOR "
                  "WHERE CODIGO_FORNECEDOR = 7 AND CODIGO_MATERIAL = 902"),
            "0007");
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
}

}  // namespace
}  // namespace vorta

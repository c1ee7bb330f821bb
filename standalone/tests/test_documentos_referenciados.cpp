// The documents a stand-alone note refers to: the client's electronic notes
// offered for ticking, never the note itself nor one already referenced;
// another issuer's NF-e only by a whole access key, shown with the model,
// series and number its key carries; a confirmation with nothing chosen
// writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/DBGrids.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

using Dialogo = TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;

class DocumentosReferenciados : public StandaloneTest {
 protected:
  DocumentosReferenciados() {
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET INFORMAR_REF_NFE = 1");
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 10 WHERE ID_ENTIDADE = 100");
    db.exec(
        "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES "
        "(1, '55')");
    NovaNota();
    nota = db.value("SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA").AsFloat();
    // Two notes to the client this month: another note's, and this one's own.
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, ID_MODELO_DOCUMENTO_EFD, "
        "ID_ENTIDADE_DEST, TIPO_DOCUMENTO, DATA_EMISSAO, SEQUENCIAL_NOTA, ESPECIE, SERIE, "
        "NUMERO_DOCUMENTO, VALOR_TOTAL, CODIGO_EMPRESA) VALUES "
        "(501, 1, 100, 1, 45360, 99, 'NFE', '1', 4401, 80, 1), "
        "(502, 1, 100, 1, 45366, :NOTA, 'NFE', '1', 4402, 100, 1)",
        {{"NOTA", Variant(nota)}});
  }
  // The clerk opens the note's referenced-documents page and adds through
  // the dialog, worked by `clerk`.
  void Adiciona(const std::function<void(Dialogo&)>& clerk) {
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      d.PageControl1->userSelect(d.tsDocumentos);
      ui.onModal<Dialogo>([&](Dialogo& r) {
        clerk(r);
        if (r.Visible()) r.b_cancelar->userClick();
      });
      d.bAdicionaDocumentosReferenciados->userClick();
      linhas = d.Q_NotaSaidaDocumentos->RecordCount();
      if (linhas > 0) {
        d.Q_NotaSaidaDocumentos->Last();
        ultimo = d.Q_NotaSaidaDocumentos->FieldByName("CODIGO")->AsString() + "|" +
                 d.Q_NotaSaidaDocumentos->FieldByName("SERIE")->AsString() + "|" +
                 d.Q_NotaSaidaDocumentos->FieldByName("NUMERO_DOCUMENTO")->AsString();
      }
      d.B_Sair->userClick();
    });
    Lista().B_Altera->userClick();
  }
  double nota = 0;
  int linhas = 0;
  std::string ultimo;
};

TEST_F(DocumentosReferenciados, TheClientsNotesAreOfferedOnceAndNeverTheNoteItself) {
  Adiciona([&](Dialogo& r) {
    r.b_localizar->userClick();
    ASSERT_EQ(r.Q_Documentos->RecordCount(), 1);
    EXPECT_EQ(r.Q_Documentos->FieldByName("ID_NOTA_FISCAL")->AsInteger(), 501);
    ui.expectDlg(mtWarning,
                 "Selecione ao menos um documento para Confirmar a Inserção de Documentos "
                 "Referenciados");
    r.b_confirmar->userClick();
    ui.verifyAllConsumed();
    EXPECT_TRUE(r.Visible());
    r.cxGrid1DBTableView1->userToggleCell(
        0, r.cxGrid1DBTableView1->GetColumnByFieldName("SELECIONAR"));
    r.b_confirmar->userClick();
    EXPECT_FALSE(r.Visible());
  });
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(ultimo, "55|1|4401");
  Adiciona([&](Dialogo& r) {
    r.b_localizar->userClick();
    EXPECT_EQ(r.Q_Documentos->RecordCount(), 0);
  });
}

TEST_F(DocumentosReferenciados, AnotherIssuersNFeIsReferredToByItsWholeKey) {
  const std::string chave = "50240311111111000111550020000012341000012349";
  Adiciona([&](Dialogo& r) {
    r.rdbTerceiro->userClick();
    ui.expectDlg(mtWarning,
                 "Informe uma chave de acesso para Confirmar a Inserção de Documentos "
                 "Referenciados");
    r.b_confirmar->userClick();
    r.edtChaveAcesso->typeAndLeave(chave.substr(0, 43));
    ui.expectDlg(mtWarning, "Chave de Acesso deve possuir 44 dígitos");
    r.b_confirmar->userClick();
    ui.verifyAllConsumed();
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA_DOCUMENTOS"), 0);
    r.edtChaveAcesso->typeAndLeave(chave);
    r.b_confirmar->userClick();
  });
  EXPECT_EQ(db.value("SELECT CHAVE_ACESSO FROM VORTA_MAT.NOTA_SAIDA_DOCUMENTOS "
                     "WHERE ID_NOTA_FISCAL_REFERENCIADA IS NULL")
                .AsString(),
            chave);
  // The model, series and number read from the key.
  EXPECT_EQ(ultimo, "55|002|1234");
}

}  // namespace
}  // namespace vorta

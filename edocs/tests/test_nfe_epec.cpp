// The dialog of EPEC notes the authority has not authorised yet: opened from
// the console's alert, it transmits the ticked notes through the console's
// resolve, regenerating them first when asked.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/U_eDocContingenciaEPEC.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class ContingenciaEPEC : public EdocsTest {
 protected:
  ContingenciaEPEC() {
    ParametroNFe("ATIVA_CONTROLE_EPEC", "1");
    ParametroNFe("CONTROLE_EPEC_INTERVALO", "5");
  }
  // The romaneio's notes issued in EPEC and left in processing.
  std::vector<int> EmEPEC(int numero, int pedidos) {
    std::vector<int> notas = Fatura(numero, pedidos);
    for (int id : notas) {
      db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 4, 'SEFAZ fora do ar'); END;",
              {{"ID", Variant(id)}});
      manager.DesfechoSefaz(Chave(id), Manager::Desfecho::Processando);
    }
    Romaneio(numero, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    for (int id : notas) EXPECT_EQ(Situacao(id), "P");
    return notas;
  }
  // Opens the dialog from the console's alert; `pessoa` works it.
  void Dialogo(int romaneio, const std::function<void(TF_eDocContingenciaEPEC&)>& pessoa) {
    bool aberto = false;
    ui.onModal<TF_eDocContingenciaEPEC>([&](TF_eDocContingenciaEPEC& d) {
      aberto = true;
      pessoa(d);
      d.B_Sair->userClick();
    });
    Romaneio(romaneio, [&](TF_eDoc& f) {
      ASSERT_TRUE(f.pnlAlerta->Visible());
      f.btnContingencia->userClick();
    });
    EXPECT_TRUE(aberto);
  }
  static std::vector<std::string> Valores(TQuery& q, const std::string& campo) {
    std::vector<std::string> valores;
    for (q.First(); !q.Eof(); q.Next()) valores.push_back(q.FieldByName(campo)->AsString());
    return valores;
  }
};

TEST_F(ContingenciaEPEC, TheTickedNotesAreTransmittedAndStayListed) {
  std::vector<int> notas = EmEPEC(1, 3);
  for (int id : {notas[0], notas[1]})
    manager.DesfechoSefaz(Chave(id), Manager::Desfecho::Autorizar);
  // Another company's EPEC note goes through that company's manager account.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
      "FORMA_EMISSAO, MODELO, NUMERO) VALUES (999, 2, 'P', 4, '55', 77)");
  const size_t resolvidas = manager.Requisicoes("nfe", "resolve").size();
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) {
    EXPECT_EQ(d.Q_Nota->RecordCount(), 3);
    EXPECT_EQ(d.lblTransmQTD->Caption, "0 / 3");
    EXPECT_EQ(d.lblErrosQTD->Caption, "3");
    EXPECT_EQ(d.lblAutorizadosQTD->Caption, "0");
    // The person leaves the third note for later.
    d.b_InverterSelecao->userClick();
    d.cxGridNFeTB->userToggleCell(0, d.cxGridNFeTB->Columns(0));
    d.cxGridNFeTB->userToggleCell(1, d.cxGridNFeTB->Columns(0));
    d.B_Grava->userClick();
    EXPECT_TRUE(d.B_Grava->Enabled());
    EXPECT_EQ(Valores(*d.Q_Nota, "SITUACAO"), (std::vector<std::string>{"A", "A", "P"}));
    EXPECT_EQ(d.lblTransmQTD->Caption, "2 / 3");
    EXPECT_EQ(d.lblAutorizadosQTD->Caption, "2");
    EXPECT_EQ(d.lblErrosQTD->Caption, "1");
    std::vector<std::string> log = d.RichProgresso->Lines.Lines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Processo Concluído");
    EXPECT_NE(std::find(log.begin(), log.end(), "NFe: 1 : Autorizado o uso da NF-e"), log.end());
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Situacao(notas[1]), "A");
  EXPECT_EQ(Situacao(notas[2]), "P");
  EXPECT_EQ(manager.Requisicoes("nfe", "resolve").size() - resolvidas, 2u);
}

TEST_F(ContingenciaEPEC, OpeningIsForTheNormalMode) {
  EmEPEC(1, 1);
  Romaneio(1, [&](TF_eDoc& f) {
    f.comboModo->SetItemIndex(3);
    ui.expectDlg(mtWarning,
                 "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por "
                 "Favor Verifique");
    f.btnContingencia->userClick();
  });
}

// "Resolver" regenerates the ticked notes from their outgoing notes before
// transmitting them, and leaves the replication mode off as it found it.
TEST_F(ContingenciaEPEC, ResolverRegeneratesOnlyTheTickedNotes) {
  std::vector<int> notas = EmEPEC(1, 2);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET NUMERO = 900 + NUMERO");
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) {
    d.cxGridNFeTB->userToggleCell(1, d.cxGridNFeTB->Columns(0));
    d.b_Resolver->userClick();
  });
  EXPECT_EQ(Coluna(notas[0], "NUMERO").AsInteger(), 1);
  EXPECT_EQ(Coluna(notas[1], "NUMERO").AsInteger(), 902);
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);

  // A note whose source document is gone stops the run at it.
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'F', SEQUENCIAL_NOTA = 999999 WHERE "
      "ID_NOTA_FISCAL = :ID",
      {{"ID", Variant(notas[0])}});
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) {
    d.b_Resolver->userClick();
    EXPECT_TRUE(d.b_Resolver->Enabled());
  });
  std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Shown.find("Documento de origem da NFe não encontrado!"), std::string::npos)
      << erros[0].Shown;
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
}

// A cattle settlement's note is regenerated from its lines by species and by
// description, a return to a supplier from the cattle lines it gives back;
// one without lines stops the run there.
TEST_F(ContingenciaEPEC, SettlementAndSupplierReturnNotesAreRegeneratedFromTheirLines) {
  std::vector<int> notas = EmEPEC(1, 2);
  for (int id : notas) manager.DesfechoSefaz(Chave(id), Manager::Desfecho::Autorizar);
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'FE', SEQUENCIAL_NOTA = 700 WHERE "
      "ID_NOTA_FISCAL = :N",
      {{"N", Variant(notas[0])}});
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'DE', SEQUENCIAL_NOTA = 800 WHERE "
      "ID_NOTA_FISCAL = :N",
      {{"N", Variant(notas[1])}});
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, "
           "SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE) VALUES (1, 700, 12)",
           "INSERT INTO VORTA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, "
           "SEQUENCIAL_NOTA_ENTRADA, DESCRICAO) VALUES (2, 700, 'FRETE DO GADO')",
       })
    db.exec(sql);
  // The return to the supplier is not recorded yet: it stops the run at it.
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) { d.b_Resolver->userClick(); });
  std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Shown.find("Documento de origem da NFe não encontrado!"), std::string::npos)
      << erros[0].Shown;
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.NOTA_DEVOLUCAO ("
           "SEQUENCIAL_NOTA_SAIDA, ID_NOTA_DEVOLUCAO) VALUES (800, 5)",
           "INSERT INTO VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (5, 700)",
           "INSERT INTO VORTA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, "
           "ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE) VALUES (3, 5, 700, 2)",
       })
    db.exec(sql);
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) { d.b_Resolver->userClick(); });
  EXPECT_TRUE(takeErrors().empty());
  for (int id : notas) EXPECT_EQ(Situacao(id), "A") << id;
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
}

// The incoming note of a client's return is regenerated from the goods the
// return gives back; a return without goods stops the run at it.
TEST_F(ContingenciaEPEC, AClientReturnsNoteIsRegeneratedFromTheGoodsItGivesBack) {
  std::vector<int> notas = EmEPEC(1, 1);
  manager.DesfechoSefaz(Chave(notas[0]), Manager::Desfecho::Autorizar);
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'DS', SEQUENCIAL_NOTA = 600 WHERE "
      "ID_NOTA_FISCAL = :N",
      {{"N", Variant(notas[0])}});
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) "
      "VALUES (4, 600)");
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) { d.b_Resolver->userClick(); });
  std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Shown.find("Documento de origem da NFe não encontrado!"), std::string::npos)
      << erros[0].Shown;
  EXPECT_EQ(Situacao(notas[0]), "P");
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
      "ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (8, 4, 1, 2, 20)");
  Dialogo(1, [&](TF_eDocContingenciaEPEC& d) { d.b_Resolver->userClick(); });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
}

}  // namespace

}  // namespace vorta

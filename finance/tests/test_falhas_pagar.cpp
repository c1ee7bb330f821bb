// The payable title's other saves under a database that fails at each of
// their statements: a cost row, an attachment, a payment modality with its
// account and the account taken back by the supplier, a modality and an
// occurrence deleted, and the notes let go with another origin are whole or
// not there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/tests/FinanceTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using ModalidadeFalhas = TF_Titulo_Pagar_Detalhe_Modalidade;

// Wraps one action of the clerk at a time in a FaultedSave and hands it to ExpectWholeOrNothing.
// The Save lambda holds the click path together with the dialog replies and modal callbacks it
// needs, so that a run of it brings its own answers. What must happen once, such as seed rows,
// selected tabs and typed bank data, stands outside it. FalhasModalidade adds a modality form
// already filled in, for the tests that start from an open credit.
class FalhasPagar : public FinanceTest {
 protected:
  FalhasPagar() { InsereTitulo(10, 300); }
};

TEST_F(FalhasPagar, ACostRowIsStoredWholeOrNotAtAll) {
  // EMPENHO 4100 is tied to company 1 and object 10, and employee 1 to that object: the two codes
  // typed into the cost form below. The UPDATE has no WHERE and touches all rows of EMPENHO.
  for (const char* sql : {
           "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
           "(1, 'DESPESAS', 'D')",
           "UPDATE VORTA_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 1, CODIGO_GRUPO_EMPENHO = 1",
           "INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, "
           "CODIGO_OBJETO_CUSTO) VALUES (4100, 1, 10)",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, "
           "CODIGO_FUNCIONARIO) VALUES (10, 1)",
       })
    db.exec(sql);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    FaultedSave save;
    save.Name = "a payable title's cost row";
    // The title is stored as it stands before a row hangs on it, a save of
    // its own.
    save.Steps = true;
    save.Save = [&] {
      // The callback is registered before the click, because the click opens the modal form and
      // comes back only once it is closed.
      ui.onModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
        c.DBEdit_Empenho->typeAndLeave("4100");
        c.DBEdit_ObjetoCusto->typeAndLeave("10");
        c.B_Grava->userClick();
        // A stored row closes the form, a failed save leaves it open. It then has to be left
        // without saving, or the modal call would not end.
        if (c.Visible()) SaiSemGravar(c);
      });
      d.B_AdicionaCusto->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasPagar, AnAttachmentIsStoredWholeOrNotAtAll) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("falhas_anexos_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  const std::string caminho = (pasta / "boleto.pdf").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the form reads it.
  std::ofstream(caminho, std::ios::binary) << "%PDF-1.4 boleto";
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.tabAnexos);
    FaultedSave save;
    save.Name = "a payable title's attachment";
    save.Save = [&] {
      ui.onModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
        ui.expectFileDialog("TOpenDialog").file(caminho);
        a.B_Arquivo->userClick();
        a.edtDescricao->typeAndLeave("Boleto do fornecedor");
        a.B_Grava->userClick();
        if (a.Visible()) SaiSemGravar(a);
      });
      d.B_AdicionaAnexo->userClick();
    };
    ExpectWholeOrNothing(save);
  });
  std::filesystem::remove_all(pasta);
}

// A new Itaú credit of title 10, its account the supplier's.
class FalhasModalidade : public FalhasPagar {
 protected:
  // Fills a new modality and runs `acao` while its form is still open; the callback runs inside
  // the click on B_AdicionaModalidade at the end. The bank is typed first because the payment-form
  // list and the Itaú value field belong to that bank's tab. A form that `acao` leaves open is
  // closed unsaved.
  void NovoCredito(const std::function<void(ModalidadeFalhas&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<ModalidadeFalhas>([&](ModalidadeFalhas& m) {
        m.DBEdit2->typeAndLeave("341");
        dynamic_cast<TComboBox*>(m.EscolhaModalidade())
            ->userSelect("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
        m.Controle<TDBEdit>("dbeValorItau")->typeAndLeave("300");
        acao(m);
        if (m.Visible()) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
};

TEST_F(FalhasModalidade, APaymentModalityIsStoredWholeOrNotAtAll) {
  NovoCredito([&](ModalidadeFalhas& m) {
    FaultedSave save;
    save.Name = "a payable title's payment modality";
    save.Save = [&] {
      m.B_Grava->userClick();
      if (m.Visible()) SaiSemGravar(m);
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasModalidade, TheSupplierTakesTheAccountBackWholeOrNotAtAll) {
  NovoCredito([&](ModalidadeFalhas& m) {
    m.Controle<TDBEdit>("dbAgFornItau")->typeAndLeave("0099");
    m.Controle<TDBEdit>("dbCcFornItau")->typeAndLeave("000771");
    FaultedSave save;
    save.Name = "a supplier's account taken from a modality";
    // Same text as the warning expected in Save; the two have to change together.
    save.Success = "Dados atualizados!";
    save.Save = [&] {
      ui.expectDlg(mtInformation,
                   "Confirma a atualização dos dados referente \r a banco, agência e "
                   "conta-corrente no cadastro do fornecedor?")
          .reply(mrYes);
      ui.expectDlg(mtWarning, "Dados atualizados!");
      m.B_AtualizaCadForn->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasModalidade, DeletingAModalityIsWholeOrNotAtAll) {
  NovoCredito([&](ModalidadeFalhas& m) { m.B_Grava->userClick(); });
  // Stops here when nothing was stored, as the deletion below would then have no row to work on.
  ASSERT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR_MODALIDADE"), 1);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet4);
    FaultedSave save;
    save.Name = "a payable title's modality deleted";
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.B_ExcluiModalidade->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasPagar, DeletingAnOccurrenceIsWholeOrNotAtAll) {
  // The history row and the permission for occurrence 3 are both written for USER, the user of the
  // database session, so the row to delete is the clerk's own.
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
           "TIPO_COMPLEMENTO) VALUES (3, 'OBSERVACAO', 0, 'N')",
           "INSERT INTO VORTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
           "ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, DATA_CRIACAO) VALUES (1, "
           "3, 10, DATE '2024-03-15', USER, DATE '2024-03-15')",
           "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES "
           "(3, USER)",
       })
    db.exec(sql);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet5);
    FaultedSave save;
    save.Name = "a payable title's occurrence deleted";
    // The title is stored as it stands first, a save of its own.
    save.Steps = true;
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.B_ExcluiOcorrencia->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasPagar, TheNotesLetGoWithAnotherOriginAreWholeOrNotAtAll) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
      "CODIGO_FORNECEDOR, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (7, 501, 50, 1, 300)");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 7");
  TAberturaTituloPagar abertura;
  // This registers the callback; the form opens in AlteraTitulo at the end of the test, after the
  // note and the origin above are stored.
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
    // The warning is answered while the origin is picked, before Save is built, so the failures
    // strike the storing of the change and not the choice.
    ui.expectDlg(mtWarning,
                 "As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?")
        .reply(mrYes);
    d.RG_Origem->userSelect("Outras Despesas");
    FaultedSave save;
    save.Name = "a payable title's notes let go";
    save.Save = [&] {
      d.B_Grava->userClick();
      if (d.Visible()) SaiSemGravar(d);
    };
    ExpectWholeOrNothing(save);
    SaiSemGravar(d);
  });
  // Opened directly and not through NoTitulo, with OrigemSomenteLeitura = false, because the
  // callback needs RG_Origem open to a pick.
  ASSERT_TRUE(abertura.AlteraTitulo(Variant(10), {.SemNovo = true, .OrigemSomenteLeitura = false}));
}

}  // namespace

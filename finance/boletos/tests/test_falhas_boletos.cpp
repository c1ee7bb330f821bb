// The boletos' saves under a database that fails at each of their
// statements: a boleto printed, registered with the registration service,
// a substitute (complementary) title made and undone, and the list's batch
// through an account in homologation and a homologated account whose
// configuration changed are whole or not there (the batch one title at a
// time).
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "finance/boletos/U_PlugBoleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/boletos/tests/BoletoTest.h"
#include "finance/boletos/tests/PlugBoletoStandIn.h"
#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

using DialogoFalhas = TF_Titulo_Receber_Novo_Detalhe_Boleto;

class FalhasImpressaoBoleto : public BoletoTest {
 protected:
  // The boleto dialog of title 1; the clerk's save runs in it.
  void NoDialogoFalhas(const std::function<void(DialogoFalhas&)>& clerk) {
    Owned<DialogoFalhas> d = Create<DialogoFalhas>();
    d->setSequencialTitulo(1);
    d->DataVencimentoOriginal = TDateTime(kVencimento);
    d->Escolhas = &escolhas;
    ui.onModal<DialogoFalhas>([&](DialogoFalhas& f) {
      clerk(f);
      f.B_Sair->userClick();
    });
    d->ShowModal();
  }
  TEscolhasImpressaoBoleto escolhas;
};

TEST_F(FalhasImpressaoBoleto, PrintingABoletoIsWholeOrNotAtAll) {
  Titulo(1);
  NoDialogoFalhas([&](DialogoFalhas& f) {
    f.mmJustificativa->SetText("segunda via pedida");
    FaultedSave save;
    save.Name = "a boleto printed";
    // The title's bank number is drawn and kept first, as the account's
    // counter is shared by every clerk: a failure after it leaves the title
    // numbered, and the next print takes that number up.
    save.Steps = true;
    save.Save = [&f] { f.B_Imprime->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasImpressaoBoleto, RegisteringABoletoIsWholeOrNotAtAll) {
  PlugBoletoStandIn servico;
  db.exec(
      "INSERT INTO VORTA_FIN.CONFIG_PLUGBOLETO (URL_BASE, URL_DOWNLOAD, CNPJ_SOFTWARE_HOUSE, "
      "TOKEN_SOFTWARE_HOUSE, CNPJ_CEDENTE) VALUES (:B, :D, :C, :T, :E)",
      {{"B", Variant(servico.UrlBase())},
       {"D", Variant(servico.UrlDownload())},
       {"C", Variant(PlugBoletoStandIn::kCnpjSh)},
       {"T", Variant(PlugBoletoStandIn::kToken)},
       {"E", Variant(PlugBoletoStandIn::kCedente)}});
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM', NUMERO_BOLETO = 41");
  SetEsperaPlugBoleto([](int) {});
  Titulo(1);
  NoDialogoFalhas([&](DialogoFalhas& f) {
    f.mmJustificativa->SetText("segunda via pedida");
    FaultedSave save;
    save.Name = "a boleto registered and printed";
    // The number, then the service's id of what it registered, are kept as
    // they come: each is taken up by the next print.
    save.Steps = true;
    // The service forgets what the run before registered.
    save.Reset = [&servico] { servico.Esquece(); };
    save.Save = [&f] { f.B_Imprime->userClick(); };
    ExpectWholeOrNothing(save);
  });
  SetEsperaPlugBoleto(nullptr);
}

// Title NF1-1 of 150,00 on Bradesco's account 31, homologated, with its
// boleto printed and withdrawn from the bank.
// The homologation key's scrambler draws the same seeds in every run of a
// save, so that each run's key is the one the faultless run kept.
class SementesFixas : public RandomSource {
 public:
  int Next(int range) override { return static_cast<int>(motor_() % static_cast<unsigned>(range)); }

 private:
  std::mt19937 motor_{7};
};

class FalhasAcoesBoleto : public ReceberTest {
 protected:
  FalhasAcoesBoleto() {
    SetRandom(&sementes);
    Shell::SetRunner(&shell);
    for (const char* sql : {
             "UPDATE VORTA_FIS.EMPRESA SET CNPJ = '11222333000181' WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, CARTEIRA_IMPRESSAO) VALUES ('09', "
             "'09')",
             "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
             "CODIGO_CARTEIRA) VALUES (7, 'BOLETO', 'CO', '09')",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
             "(237, 'BRADESCO', 31)",
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) "
             "VALUES (3, 237, '1234')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
             "CODIGO_CEDENTE) VALUES (31, 237, 3, 1, '0012345', '6', 'COBRANCA', 0, '12345')",
             "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, "
             "ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)",
         })
      db.exec(sql);
    for (int t : {1, 2})
      InsereTitulo(t, 150, "NF" + std::to_string(t) + "-1", 30,
                   {{"ID_ESPECIE_COBRANCA", "7"},
                    {"CODIGO_BANCO", "237"},
                    {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
    setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1);
  }
  ~FalhasAcoesBoleto() override {
    unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
    Shell::SetRunner(nullptr);
    SetRandom(nullptr);
  }
  void BoletoGuardadoFalhas(int id, int titulo) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, "
        "SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, DATA_CRIACAO, ORIGEM, "
        "VALOR_BOLETO) VALUES (:I, :T, 'Tit.pdf', :B, SYSDATE, 'M', 150)",
        {{"I", Variant(id)}, {"T", Variant(titulo)}, {"B", Variant(Bytes{'%', 'P', 'D', 'F'})}});
  }
  // The list's batch over every title, the dialog's print confirmed once;
  // `antes` scripts what the batch shows on the way.
  void Lote(const std::string& pergunta, const std::function<void()>& antes, bool varios = true) {
    TListaTituloReceber lista;
    lista.Abre(Variant(0), Variant(0), "S", "S", "S");
    TF_Titulo_Receber_Novo& l = lista.Lista();
    l.b_SelecionarTodos->userClick();
    FaultedSave save;
    save.Name = "the list's boleto batch " + pergunta;
    // Each title's boleto is its own save: the batch records a title it
    // could not do and goes on with the next, so the fault lasts.
    save.Steps = true;
    save.Lasting = varios;
    // What a title could not get is recorded there, for the clerk to see.
    save.Ignored = {"VORTA_FIN.TITULO_RECEB_INCONSISTENCIA"};
    save.Told = [this] {
      std::vector<std::string> mensagens;
      for (const auto& l :
           db.exec("SELECT MENSAGEM FROM VORTA_FIN.TITULO_RECEB_INCONSISTENCIA").Rows)
        mensagens.push_back(l[0].AsString());
      return mensagens;
    };
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, varios
                                       ? "Confirma a geração dos boletos dos Títulos selecionados?"
                                       : "Confirma a geração do boleto do Título selecionado?")
          .reply(mrYes);
      antes();
      ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
          [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
            f.mmJustificativa->SetText("lote de boletos");
            f.B_Imprime->userClick();
            if (f.Visible()) f.B_Sair->userClick();
          },
          true);
      l.LoteBoleto->b_Boleto->userClick();
    };
    ExpectWholeOrNothing(save);
  }
  ShellRecorder shell;
  SementesFixas sementes;
};

TEST_F(FalhasAcoesBoleto, ABatchThroughAnAccountInHomologationIsWholeTitleByTitle) {
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  Lote("in homologation", [&] {
    ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
    ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
  });
}

TEST_F(FalhasAcoesBoleto, ABatchThroughAChangedHomologatedAccountIsWholeTitleByTitle) {
  // The key of the homologated configuration, taken while in homologation.
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  {
    TListaTituloReceber lista;
    lista.Abre(Variant(0), Variant(0), "S", "S", "S");
    TF_Titulo_Receber_Novo& l = lista.Lista();
    l.b_SelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Confirma a geração dos boletos dos Títulos selecionados?")
        .reply(mrYes);
    ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
    ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
          f.mmJustificativa->SetText("lote de boletos");
          f.B_Imprime->userClick();
        },
        true);
    l.LoteBoleto->b_Boleto->userClick();
  }
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
  db.exec("UPDATE VORTA_FIN.BANCO SET LOCAL_PAGAMENTO = 'SOMENTE NO BRADESCO'");
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER_BOLETO");
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  Lote(
      "of a changed homologated account",
      [&] { ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); }, true); }, false);
}

TEST_F(FalhasAcoesBoleto, ASubstituteTitleIsMadeAndUndoneWholeOrNotAtAll) {
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES "
      "(1, 6)");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (CODIGO_INSTRUCAO_COBRANCA, "
      "SEQUENCIAL_TITULO_RECEBER, DATA) VALUES (6, 1, SYSDATE)");
  BoletoGuardadoFalhas(1, 1);
  // The titles' sequence past the stored titles.
  for (int i = 0; i < 2; ++i) db.value("SELECT VORTA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& f) {
          FaultedSave gera;
          gera.Name = "a substitute title made";
          gera.Success = "Conversão realizada com sucesso!";
          gera.Save = [&] {
            ui.expectDlg(mtInformation, "Conversão realizada com sucesso! Gerado a Chave ")
                .containing();
            f.B_Gravar->userClick();
          };
          ExpectWholeOrNothing(gera);
          ui.expectDlg(mtInformation, "Conversão realizada com sucesso! Gerado a Chave ")
              .containing();
          f.B_Gravar->userClick();
          FaultedSave desfaz;
          desfaz.Name = "a substitute title undone";
          desfaz.Success = "Conversão desfeita com sucesso!";
          desfaz.Save = [&] {
            ui.expectDlg(mtConfirmation, "Deseja realmente desfazer a Conversão do Título?")
                .reply(mrYes);
            ui.expectDlg(mtInformation, "Conversão desfeita com sucesso!");
            f.B_Gravar->userClick();
          };
          ExpectWholeOrNothing(desfaz);
          f.B_Sair->userClick();
        });
    d.AcoesBoleto->btnSubstituirBoleto->userClick();
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta

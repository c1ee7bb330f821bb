// A boleto's or a bill's code as the clerk types it on a payable's
// modality form, or as the bar-code reader sends it, through to its split
// into the modality row by the bar-code type's position table: the first
// byte chooses the box (the boleto's bar code, its digitable line, a bill's
// bar code, or the reader's line), the rest is the text. Whatever comes,
// the form splits it, refuses it with its message or raises
// vorta::Exception - no other exception, crash, hang or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "finance/payables/AberturaTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/C_PesquisaGlobal.h"
#include "fuzz/FuzzAmbiente.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace {

using Modalidade = vorta::TF_Titulo_Pagar_Detalhe_Modalidade;

int& Caixa() {
  static int c = 0;
  return c;
}
std::string& Texto() {
  static std::string t;
  return t;
}

// The clerk of the run: she opens a new modality on the title, chooses
// Santander and the payment form of the box, types or reads the code and
// leaves without saving; every question is answered No.
class Pessoa : public vorta::fuzz::PessoaQualquer {
 public:
  vorta::TModalResult messageDlg(const std::string&, vorta::TMsgDlgType,
                                 vorta::TMsgDlgButtons buttons, int) override {
    if (buttons.Contains(vorta::mbNo)) return vorta::mrNo;
    if (buttons.Contains(vorta::mbCancel)) return vorta::mrCancel;
    return vorta::mrOk;
  }
  int messageBox(const std::string&, const std::string&, int flags) override {
    for (int r : vorta::MessageBoxAnswers(flags))
      if (r == vorta::IDNO) return r;
    return vorta::MessageBoxAnswers(flags).back();
  }
  void runModal(vorta::TForm& form) override {
    if (auto* d = dynamic_cast<vorta::TF_Titulo_Pagar_Detalhe*>(&form)) {
      d->PageControl1->userSelect(d->TabSheet4);
      d->B_AdicionaModalidade->userClick();
    } else if (auto* m = dynamic_cast<Modalidade*>(&form)) {
      Preenche(*m);
    }
    if (form.Visible() && form.ModalResult() == vorta::mrNone)
      form.SetModalResult(vorta::mrCancel);
  }

 private:
  static void Preenche(Modalidade& m) {
    vorta::Application().Dispatch([&m] {
      m.DBEdit2->typeAndLeave("33");
      const bool conta = Caixa() == 2;
      dynamic_cast<vorta::TComboBox*>(m.EscolhaModalidade())
          ->userSelect(conta ? "Pagamento de Contas e Tributos com Código de Barras"
                             : "Liquidação de Títulos outros Bancos");
      if (conta) {
        m.Controle<vorta::TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra")
            ->typeAndLeave(Texto());
        return;
      }
      m.Controle<vorta::TDBEdit>("dbtCodBancoFornSantander")->typeAndLeave("341");
      if (Caixa() == 3) {
        m.ComDataPacketLeitor->Receive(Texto() + "\r\n");
        return;
      }
      m.Controle<vorta::TRadioGroup>("rgTipoLayoutSantander")->userSelect(Caixa() == 1 ? 1 : 0);
      m.Controle<vorta::TEdit>("edtCodBarSantander")->typeAndLeave(Texto());
    });
  }
};

vorta::fuzz::Ambiente& Ambiente() {
  static vorta::fuzz::Ambiente& a = []() -> vorta::fuzz::Ambiente& {
    static vorta::fuzz::Ambiente ambiente;
    static Pessoa pessoa;
    vorta::SetInteraction(&pessoa);
    vorta::TestDatabase& db = ambiente.db;
    const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
    for (const std::string& sql : {
             std::string("INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) "
                         "VALUES (1058, 1)"),
             std::string("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, "
                         "CODIGO_INDICE, TIPO_PESSOA) VALUES (1, 'FRIGORIFICO MODELO LTDA', "
                         "'11.222.333/0001-81', 'MG', 1, 'J')"),
             std::string("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES "
                         "(1, 'REAL', 'R$')"),
             std::string("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"),
             std::string("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, "
                         "CNPJ_CPF, UF) VALUES (150, 150, 'FRIGORIFICO BOI GORDO', "
                         "'44.555.666/0001-99', 'SP')"),
             std::string("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, "
                         "RAZAO_SOCIAL, CGC, UF, SITUACAO, TIPO_PESSOA, CODIGO_BANCO) VALUES (50, "
                         "150, 'FRIGORIFICO BOI GORDO', '11.444.777/0001-61', 'SP', 'A', 'J', 341)"),
             std::string("INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, "
                         "CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')"),
             std::string("INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, "
                         "USUARIO) VALUES (1, '") +
                 usuario + "')",
             std::string("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES "
                         "(1, '") +
                 usuario + "')",
             std::string("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                         "REMESSA_PAGAMENTO_ELETRONICO) VALUES (341, 'ITAU', 'CNAB 240', 1), "
                         "(33, 'SANTANDER', 'CNAB 240', 1)"),
             std::string("INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                         "NUMERO_TITULO, VALOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                         "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, "
                         "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ORIGEM, CODIGO_INDICE, "
                         "VALOR_PAGO, USUARIO_CRIACAO, SITUACAO_APROVACAO) VALUES (10, '10', "
                         "1234.56, 1, 1, 50, 1, 45366, 45396, 45396, 'D', 1, 0, USER, 'N')"),
             std::string("INSERT INTO VORTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, DESCRICAO, "
                         "CODIGO_BANCO, CODIGO_BARRA_PADRAO) VALUES (7, 'ITAU COBRANCA', 341, 1)"),
         })
      db.exec(sql);
    // Where the pieces of an Itaú code and line go, as the bank's table
    // holds them.
    const struct {
      int ordem;
      const char* campo;
      int posicao, tamanho, tipo;
    } pecas[] = {{1, "CODIGO_BANCO", 1, 3, 1},      {2, "MOEDA", 4, 1, 1},
                 {3, "FATOR_VENCIMENTO", 34, 4, 1}, {4, "VALOR_DOCUMENTO", 38, 10, 1},
                 {5, "CAMPO_LIVRE", 5, 5, 1},       {6, "CAMPO_LIVRE", 11, 10, 1},
                 {7, "CAMPO_LIVRE", 22, 10, 1},     {8, "LINHA_DIGITAVEL_BOLETO", 1, 47, 1},
                 {9, "CODIGO_BANCO", 1, 3, 0},      {10, "VALOR_DOCUMENTO", 10, 10, 0},
                 {11, "CAMPO_LIVRE", 20, 25, 0}};
    for (const auto& p : pecas)
      db.exec(
          "INSERT INTO VORTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, "
          "ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES "
          "(:O, 341, 7, :O, :C, :C, :P, :T, :K)",
          {{"O", vorta::Variant(p.ordem)},
           {"C", vorta::Variant(p.campo)},
           {"P", vorta::Variant(p.posicao)},
           {"T", vorta::Variant(p.tamanho)},
           {"K", vorta::Variant(p.tipo)}});
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    vorta::F_PesquisaGlobal =
        vorta::make<vorta::TF_PesquisaGlobal>(&vorta::Application(), "F_PesquisaGlobal");
    return ambiente;
  }();
  return a;
}

}  // namespace

// The schema is loaded before the first input, outside its time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Ambiente();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Ambiente();
  Caixa() = data[0] % 4;
  Texto().assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    vorta::TAberturaTituloPagar abertura;
    abertura.AlteraTitulo(vorta::Variant(10), {});
  } catch (const vorta::Exception&) {
  }
  vorta::Application().ProcessMessages();
  return 0;
}

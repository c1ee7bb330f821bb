// The two banks of a modality: the paying bank (its name, layout and the
// default payee bank) and the payee's bank on each page, and the payee's
// account or PIX key written back to the supplier register.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The payee bank proposed for the row: the stored row's, else the
// supplier's, else that of the first active account of the supplier's
// entity.
constexpr const char* kSqlBancoFornecedorPadrao = R"sql(
SELECT /*PRG #6018 */ NVL((SELECT MAX(M.CODIGO_BANCO_FORNECEDOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M
                            WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),
                           NVL(F.CODIGO_BANCO, C.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.FORNECEDOR F,
       (SELECT CE.ID_ENTIDADE, MIN(CE.CODIGO_BANCO) CODIGO_BANCO
          FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE CE, VORTA_FIN.TITULO_PAGAR T2, VORTA_MAT.FORNECEDOR F2
         WHERE T2.SEQUENCIAL_TITULO_PAGAR = :titulo AND F2.CODIGO_FORNECEDOR = T2.CODIGO_FORNECEDOR
           AND CE.ID_ENTIDADE = F2.ID_ENTIDADE AND CE.ATIVA = 1
         GROUP BY CE.ID_ENTIDADE) C
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo
   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE (+) = F.ID_ENTIDADE
)sql";

constexpr const char* kSqlAtualizaConta = R"sql(
UPDATE /*PRG #6018 */ vorta_mat.fornecedor
   SET codigo_banco = :banco, codigo_agencia = :agencia, digito_agencia = :digito_agencia,
       conta_corrente_fornecedor = :conta, digito_conta_corrente = :digito_conta
 WHERE codigo_fornecedor = :fornecedor
)sql";

constexpr const char* kSqlAtualizaPix = R"sql(
UPDATE /*PRG #6018 */ vorta_mat.fornecedor
   SET tipo_chave = :tipo_chave, chave_pix = :chave_pix
 WHERE codigo_fornecedor = :fornecedor
)sql";

Variant NomeBanco(const Variant& banco) {
  return BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject*) {
  TQuery* r = Registro();
  const Variant banco = r->FieldByName("CODIGO_BANCO_MODALIDADE")->Value();
  if (!banco.IsNull() && ValorOuZero(banco) != 0) {
    // 2. and 3. (A PIX row that pays no account is given no payee bank: one
    // proposed here on the way into the save would be stored in a row the
    // clerk saw without one.)
    if (EmEdicao() && !PixSemContaFavorecido(*r)) {
      auto q =
          AbreQuery(kSqlBancoFornecedorPadrao,
                    {{"titulo", Variant(r->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString())},
                     {"titulo_modalidade",
                      Variant(r->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsString())}});
      if (!q->IsEmpty()) {
        TField* f = r->FieldByName("CODIGO_BANCO_FORNECEDOR");
        const bool somenteLeitura = Controle<TDBEdit>("dbeCodBancoForn")->ReadOnly;
        const bool escreve = !somenteLeitura && (r->State() == dsEdit || f->IsNull());
        if (escreve) f->SetValue(Variant(ValorOuZero(q->Fields(0)->Value())));
        r->FieldByName("BANCO_CREDITO")->SetAsString(NomeBanco(f->Value()).AsString());
      }
    }
    // 4.
    const std::string condicao = " REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ";
    Define("BANCO_MODALIDADE",
           BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco, condicao));
    leiaute_pagfor =
        BuscaValorCampo("VORTA_FIN.BANCO", "LEIAUTE_PAGFOR", "CODIGO_BANCO", banco, condicao)
            .AsString();
    // 5.
    if (Trim(leiaute_pagfor).empty()) {
      MessageDlg("Banco não Localizado! Por favor, verifique!", mtError, {mbOK});
      for (TTabSheet* aba : {TabBrasil, TabSantander, TabBradesco, TabBradescoCNAB240, TabItau,
                             TabReal, TabHSBC, TabUnibanco, TabCitibank, TbSSicoob, tabSafra})
        aba->TabVisible = false;
      throw EAbort();
    }
  }
  // 6.
  MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBancoCredito(const TPaginaCredito& Pagina) {
  TQuery* r = Registro();
  const std::string texto = Trim(Controle<TDBEdit>(Pagina.Edit)->Text());
  const Variant banco = r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value();
  switch (Pagina.Tipo) {
    case TSaidaBanco::Recusa: {
      if (texto.empty()) return;
      const Variant nome = NomeBanco(banco);
      if (nome.IsNull()) {
        MessageDlg("Banco do Fornecedor não Localizado! Por favor, verifique!", mtError, {mbOK});
        Limpa({"BANCO_CREDITO"});
        throw EAbort();
      }
      Define("BANCO_CREDITO", nome);
      return;
    }
    case TSaidaBanco::SilenciosaNaoZero:
      if (banco.IsNull() || ValorOuZero(banco) == 0) return;
      [[fallthrough]];
    case TSaidaBanco::Silenciosa:
    case TSaidaBanco::SilenciosaDDA:
      try {
        Define("BANCO_CREDITO", Variant(NomeBanco(banco).AsString()));
      } catch (const Exception&) {
      }
      if (Pagina.Tipo == TSaidaBanco::SilenciosaDDA)
        Controle("Panel14")->SetVisible(!banco.IsNull() && ValorOuZero(banco) == 237);
      return;
    case TSaidaBanco::CreditoBB:
      if (Trim(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString()).empty()) return;
      Define("BANCO_CREDITO", Variant(NomeBanco(banco).AsString()));
      if (ValorOuZero(banco) == 1) Define("CODIGO_COMPENSACAO", Variant(""));
      return;
    case TSaidaBanco::Credito:
    case TSaidaBanco::CreditoComMensagem:
      if (!Trim(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString()).empty())
        Define("BANCO_CREDITO", Variant(NomeBanco(banco).AsString()));
      else
        Limpa({"BANCO_CREDITO"});
      if (Pagina.Tipo == TSaidaBanco::CreditoComMensagem && Texto("BANCO_CREDITO").empty()) {
        MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
        auto* e = Controle<TWinControl>(Pagina.Edit);
        if (e->CanFocus()) e->SetFocus();
      }
      return;
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBancoCobranca(const TPaginaCobranca& Pagina) {
  TQuery* r = Registro();
  const std::string texto = Trim(Controle<TDBEdit>(Pagina.BancoFornecedor)->Text());
  const Variant banco = r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value();
  // 1.
  const auto nome = [&] {
    auto* rotulo = Controle<TLabel>(Pagina.RotuloBanco);
    rotulo->Caption = NomeBanco(banco).AsString();
    if (Pagina.BancoComMensagem && rotulo->Caption.empty() &&
        !Trim(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString()).empty()) {
      MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
      auto* e = Controle<TWinControl>(Pagina.BancoFornecedor);
      if (e->CanFocus()) e->SetFocus();
    }
  };
  if (Pagina.ErroTipoAvisa) {
    nome();
  } else {
    try {
      nome();
    } catch (const Exception&) {
    }
  }
  // 2.
  const double codigo = ValorOuZero(banco);
  const bool escolhe = (!texto.empty() && codigo != NovoCodBanco) ||
                       r->FieldByName("ID_TIPO_CODBAR")->IsNull() ||
                       Trim(r->FieldByName("ID_TIPO_CODBAR")->AsString()).empty();
  if (escolhe) {
    // 3.
    const double tipo = TipoCodBarPadrao(codigo);
    NovoCodBanco = codigo;
    if (tipo > 0) {
      Define("ID_TIPO_CODBAR", Variant(tipo));
      Evento(Pagina.SaiTipo)(Controle(Pagina.TipoCodBar));
    }
  }
  // 4.
  Evento(Pagina.SaiTipo)(Controle(Pagina.TipoCodBar));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TObject*) {
  // 1.
  if (MessageDlg(
          "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?",
          mtInformation, mbYesNo) != mrYes)
    return;
  // The account or key still being typed is the one the clerk means.
  if (EmEdicao()) NoCampo(ActiveControl());
  try {
    // 2.
    const int banco = BancoModalidade();
    const std::string forma = ModalidadePagamento();
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (forma == "45" || forma == "47");
    const Variant fornecedor = Titulo()->FieldByName("codigo_fornecedor")->Value();
    if (!pix) {
      AtualizaContaFornecedor();
      MessageDlg("Dados atualizados!", mtWarning, {mbOK});
    } else {
      // 4.
      if (!ValidaChavePix()) throw EAbort();
      ExecutaSQL(kSqlAtualizaPix,
                 {{"fornecedor", fornecedor},
                  {"tipo_chave", Variant(Texto("tipo_chave"))},
                  {"chave_pix", Variant(Registro()->FieldByName("chave_pix")->AsString())}});
    }
  } catch (const std::exception&) {
    // 5.
    MessageDlg("Não foi possível atualizar os dados no cad. do forncedor!", mtWarning, {mbOK});
    throw EAbort();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
  TQuery* r = Registro();
  const std::string agencia = Trim(r->FieldByName("codigo_agencia_fornecedor")->AsString());
  const std::string conta = Trim(r->FieldByName("conta_corrente_fornecedor")->AsString());
  // Branch and account go as the text they are (leading zeros kept); a text
  // that is no number of digits is not an account.
  if (agencia.empty() || conta.empty() || SomenteNumeros(agencia) != agencia ||
      SomenteNumeros(conta) != conta)
    throw Exception("Agência ou conta inválida: " + agencia + " / " + conta);
  ExecutaSQL(kSqlAtualizaConta,
             {{"fornecedor", Titulo()->FieldByName("codigo_fornecedor")->Value()},
              {"banco", r->FieldByName("codigo_banco_fornecedor")->Value()},
              {"agencia", Variant(agencia)},
              {"digito_agencia", Variant(r->FieldByName("digito_agencia_fornecedor")->AsString())},
              {"conta", Variant(conta)},
              {"digito_conta", Variant(r->FieldByName("digito_conta_fornecedor")->AsString())}});
}

}  // namespace vorta

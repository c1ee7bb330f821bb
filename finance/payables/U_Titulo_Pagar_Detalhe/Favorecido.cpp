// The payee paid instead of the supplier: one of the favoured parties
// registered on the supplier's bank accounts, with that account.
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

constexpr const char* kSqlPesquisaFavorecido = R"sql(
SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social",
       CCE.CONTA || '-' || CCE.DIGITO_CONTA "Conta", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA "Agência",
       F.CGC "CNPJ"
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE CCE, VORTA_MAT.FORNECEDOR F, VORTA_MAT.FORNECEDOR F2
 WHERE F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE
   AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE
)sql";

// The payee's row: the favoured supplier on an account of the title's
// supplier's entity, with the account's bank.
constexpr const char* kSqlFavorecido = R"sql(
SELECT /*PRG #4044*/ F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA,
       CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE CCE, VORTA_MAT.FORNECEDOR F, VORTA_MAT.FORNECEDOR F2, VORTA_FIN.BANCO B
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO
   AND CCE.CODIGO_BANCO = B.CODIGO_BANCO
   AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE
   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE
   AND F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

}  // namespace

void TF_Titulo_Pagar_Detalhe::b_FavorecidoClick(TObject*) {
  TQuery* t = Titulo();
  if (t->FieldByName("CODIGO_FORNECEDOR")->IsNull()) Recusa("Informe o Fornecedor!", mtError);
  if (edtFavorecido->CanFocus()) edtFavorecido->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(
      kSqlPesquisaFavorecido, 1, "", pgWordSearch, 3, 2,
      {{"CODIGO_FORNECEDOR", t->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  if (codigo.IsNull()) return;
  EditaTitulo();
  t->FieldByName("CODIGO_FAVORECIDO")->SetValue(codigo);
  edtFavorecidoExit(edtFavorecido);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject*) {
  TQuery* t = Titulo();
  if (ValorOuZero(t->FieldByName("CODIGO_FAVORECIDO")->Value()) == 0) return;
  auto linha = AbreQuery(kSqlFavorecido,
                         {{"CODIGO_FAVORECIDO", t->FieldByName("CODIGO_FAVORECIDO")->Value()},
                          {"CODIGO_FORNECEDOR", t->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  EditaTitulo();
  if (linha->IsEmpty()) {
    for (const char* campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV",
                              "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
      t->FieldByName(campo)->Clear();
    Recusa("Favorecido inválido, ou não ativo no Sistema!");
  }
  auto valor = [&linha](int i) { return linha->Fields(i)->AsString(); };
  t->FieldByName("RAZAO_FAVORECIDO")->SetAsString(valor(1));
  t->FieldByName("CGC_FAVORECIDO")->SetAsString(valor(2));
  t->FieldByName("BANCO_FAV")->SetAsString(valor(4) + "-" + valor(9));
  t->FieldByName("CODIGO_AGENCIA_FAV")->SetAsString(valor(5) + "-" + valor(6));
  t->FieldByName("CONTA_CORRENTE_FAV")->SetAsString(valor(7) + "-" + valor(8));
  t->FieldByName("CODIGO_BANCO_FAVORECIDO_CCE")->SetAsString(valor(4));
  t->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE")->SetAsString(valor(10));
  t->FieldByName("CONTA_FAVORECIDO_CCE")->SetAsString(valor(7));
  t->FieldByName("DIGITO_CONTA_FAVORECIDO_CCE")->SetAsString(valor(8));
  t->FieldByName("AGENCIA_FAVORECIDO_CCE")->SetAsString(valor(5));
  t->FieldByName("DIGITO_AGENCIA_CCE")->SetAsString(valor(6));
  AjustaRotuloFavorecido();
}

void TF_Titulo_Pagar_Detalhe::AjustaRotuloFavorecido() {
  const std::string tipo = Titulo()->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE")->AsString();
  lblCpfCnpjFavorecido->Caption = tipo == "J" ? "CNPJ" : "CPF";
  Q_Aux->Close();
  Q_Aux->ParamByName("TIPO_ENTIDADE").SetAsString(tipo);
  Q_Aux->Open();
  if (!Q_Aux->IsEmpty()) DBText_CgcFavorecido->EditMask = Q_Aux->Fields(0)->AsString();
  Q_Aux->Close();
}

}  // namespace vorta

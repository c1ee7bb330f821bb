/*
 * Edits the settlement values of one title: gross, net, two additions, two discounts and the
 * ledger account for each of those four. The controls are bound to the settlement screen's
 * Q_Recebimento_Titulo, so edits go straight into its current row. The radio buttons choose
 * whether gross or net is typed, and Atualiza_Valor derives the other whenever an amount field is
 * left. FormShow opens or locks fields by the company's parameters, and B_GravaClick demands an
 * account for each amount used. The settlement screen's devolucao flag decides whether saving and
 * closing go through the base class.
 */
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

namespace {

constexpr const char* kSqlPermissoes = R"sql(
Select Rec_Acrescimo1_Permite_Conta, Rec_Acrescimo2_Permite_Conta,
       Rec_Acrescimo1_Permite_Valor, Rec_Acrescimo2_Permite_Valor,
       Rec_Desconto1_Permite_Conta, Rec_Desconto2_Permite_Conta,
       Rec_Desconto1_Permite_Valor, Rec_Desconto2_Permite_Valor
  From Vorta_Fin.Parametros
 Where codigo_empresa = :empresa
)sql";

// Offers the company's own accounts and those of any company that lists it as a branch. If FILIAL
// holds company 10 with branch 12, a user in company 12 also finds the accounts of 10.
constexpr const char* kSqlPesquisaContaBancoDetalhe = R"sql(
SELECT Descricao "Descrição", Conta "Conta Contábil"
  FROM VORTA_FIS.Conta_Contabil
 WHERE descricao like :wordsearch
   AND (    (codigo_empresa = :empresa)
         OR (codigo_empresa IN (SELECT e.codigo_empresa
                                  FROM VORTA_FIS.FILIAL e
                                 WHERE e.codigo_empresa_filial = :empresa)))
)sql";

// Keeps the same company condition as the search above, so an account picked there also finds its
// description here.
constexpr const char* kSqlDescricaoConta = R"sql(
SELECT DESCRICAO
  FROM VORTA_FIS.CONTA_CONTABIL
 WHERE CONTA = :conta
   AND (    (codigo_empresa = :empresa)
         OR (codigo_empresa IN (SELECT e.codigo_empresa
                                  FROM VORTA_FIS.FILIAL e
                                 WHERE e.codigo_empresa_filial = :empresa)))
)sql";

double NumeroBancoDetalhe(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

}  // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Recebimento Título";
  tela_ = F_Recebimento_Titulo;
  F_Recebimento_Titulo_Banco_Detalhe = this;
  // Null when the settlement screen does not exist; the date and memo fields are then left
  // unbound.
  TDataSource* ds = tela_ ? tela_->DS_Recebimento_Titulo : nullptr;
  DBText_Especie = TextoDB(this, "DBText_Especie", this, ds, "CODIGO_ESPECIE");
  RotuloDe(this, "Label_Titulo", DBText_Especie, "Título");
  DBText_Numero = TextoDB(this, "DBText_Numero", this, ds, "NUMERO_TITULO");
  DBText_Vencimento = TextoDB(this, "DBText_Vencimento", this, ds, "DATA_VENCIMENTO");
  RotuloDe(this, "Label_Vencimento", DBText_Vencimento, "Vencimento");
  DBText_Valor = TextoDB(this, "DBText_Valor", this, ds, "VALOR");
  RotuloDe(this, "Label_Valor", DBText_Valor, "Valor");
  DBText_Aberto = TextoDB(this, "DBText_Aberto", this, ds, "VALOR_ABERTO");
  RotuloDe(this, "Label_Aberto", DBText_Aberto, "Valor em Aberto");
  DBDateEdit1 = make<TcxDBDateEdit>(this, "DBDateEdit1", this);
  if (ds) DBDateEdit1->bind(ds, "DATA");
  RotuloDe(this, "Label_Data", DBDateEdit1, "Data");
  // Read-only here because the date is entered on the bank form, which stamps it on all work rows
  // when the settlement is saved.
  DBDateEdit1->SetEnabled(false);
  Radio_Bruto = make<TRadioButton>(this, "Radio_Bruto", this);
  Radio_Bruto->Caption = "&Bruto";
  // Checked before the click handlers are attached, so Verifica_Opcao cannot run while DBEdit1 and
  // DBEdit6 are still null.
  Radio_Bruto->SetChecked(true);
  Radio_Liquido = make<TRadioButton>(this, "Radio_Liquido", this);
  Radio_Liquido->Caption = "&Líquido";
  Radio_Bruto->OnClick = [this](TObject* s) { Verifica_Opcao(s); };
  Radio_Liquido->OnClick = [this](TObject* s) { Verifica_Opcao(s); };
  auto valor = [this, ds](const char* nome, const char* campo, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, this, ds, campo);
    RotuloDe(this, std::string("Label_") + nome, e, rotulo);
    e->OnExit = [this](TObject*) { Atualiza_Valor(); };
    return e;
  };
  DBEdit1 = valor("DBEdit1", "VALOR_BRUTO", "Valor Bruto");
  DBEdit6 = valor("DBEdit6", "VALOR_LIQUIDO", "Valor Líquido");
  DBEdit7 = valor("DBEdit7", "ACRESCIMO1", "Acréscimo 1");
  DBEdit8 = valor("DBEdit8", "ACRESCIMO2", "Acréscimo 2");
  DBEdit9 = valor("DBEdit9", "DESCONTO1", "Desconto 1");
  DBEdit10 = valor("DBEdit10", "DESCONTO2", "Desconto 2");
  // Builds an account field with its search button and description label, handing the last two
  // back through b and descricao. The handlers capture e by value because they outlive this call.
  auto conta = [this, ds](const char* nome, const char* campo, const char* rotulo,
                          const char* botao, TSpeedButton** b, TLabel** descricao) {
    TDBEdit* e = CampoDB(this, nome, this, ds, campo);
    RotuloDe(this, std::string("Label_") + nome, e, rotulo);
    *b = Botao(this, botao, this, "", "Pesquisa Conta Contábil");
    LigaF3(e, *b);
    *descricao = Rotulo(this, std::string("Label_") + botao, this, "");
    e->OnExit = [this, e](TObject*) { DescricaoConta(e); };
    (*b)->OnClick = [this, e](TObject*) { PesquisaConta(e); };
    return e;
  };
  DBEdit11 = conta("DBEdit11", "CONTA_CA1", "Conta Acréscimo 1", "b_ca1", &b_ca1, &Label_CA1);
  DBEdit12 = conta("DBEdit12", "CONTA_CA2", "Conta Acréscimo 2", "b_ca2", &b_ca2, &Label_CA2);
  DBEdit13 = conta("DBEdit13", "CONTA_CD1", "Conta Desconto 1", "b_cd1", &b_cd1, &Label_CD1);
  DBEdit14 = conta("DBEdit14", "CONTA_CD2", "Conta Desconto 2", "b_cd2", &b_cd2, &Label_CD2);
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  if (ds) DBMemo1->bind(ds, "OBSERVACAO");
  RotuloDe(this, "Label_Observacoes", DBMemo1, "Observações");
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe() {
  if (F_Recebimento_Titulo_Banco_Detalhe == this) F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TObject* Sender) {
  DBEdit6->SetEnabled(true);
  // Chosen before the base FormShow runs. With the constructor's defaults, date disabled and gross
  // checked, it is DBEdit1.
  FirstTabField = DBDateEdit1->Enabled()   ? static_cast<TWinControl*>(DBDateEdit1)
                  : Radio_Bruto->Checked() ? DBEdit1
                                           : DBEdit6;
  TF_DetailGrid2::FormShow(Sender);
  B_Novo->SetEnabled(false);
  // The argument is ignored; the call locks gross or net according to the button checked, which
  // also settles the state of DBEdit6 enabled above.
  Verifica_Opcao(Radio_Bruto);
  auto p = AbreQuery(kSqlPermissoes, {{"empresa", tela_->DBLookupComboBox1->KeyValue()}});
  struct Par {
    const char* conta;
    const char* valor;
    TDBEdit* campoConta;
    TSpeedButton* botao;
    TDBEdit* campoValor;
  };
  // Each row ties the two permission columns to the account field, its button and the amount field
  // they govern; a mismatch would unlock the wrong field.
  const Par pares[] = {
      {"REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO1_PERMITE_VALOR", DBEdit11, b_ca1, DBEdit7},
      {"REC_ACRESCIMO2_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_VALOR", DBEdit12, b_ca2, DBEdit8},
      {"REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO1_PERMITE_VALOR", DBEdit13, b_cd1, DBEdit9},
      {"REC_DESCONTO2_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_VALOR", DBEdit14, b_cd2, DBEdit10}};
  for (const Par& par : pares) {
    // Only a 1 grants editing. A company without a parameter row gets all these fields locked.
    const bool conta = !p->IsEmpty() && NumeroCampo(p.get(), par.conta) == 1;
    const bool valor = !p->IsEmpty() && NumeroCampo(p.get(), par.valor) == 1;
    par.campoConta->SetEnabled(conta);
    par.campoConta->Color = conta ? clWindow : clBtnFace;
    par.botao->SetEnabled(conta);
    par.campoValor->SetEnabled(valor);
  }
  // The labels are not bound to data, so they are filled again for the row now being shown.
  for (TDBEdit* c : {DBEdit11, DBEdit12, DBEdit13, DBEdit14}) DescricaoConta(c);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao(TObject*) {
  const bool bruto = Radio_Bruto->Checked();
  DBEdit1->SetEnabled(bruto);
  DBEdit1->Color = bruto ? clWindow : clBtnFace;
  DBEdit6->SetEnabled(!bruto);
  DBEdit6->Color = bruto ? clBtnFace : clWindow;
}

// Keeps net = gross + additions - discounts. With gross 1000, additions 30 and 20 and a discount
// of 15, net becomes 1035; in net mode, 1035 - 50 + 15 gives gross 1000 again. Outside edit mode
// it does nothing, so merely tabbing through the fields leaves the row alone.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
  TDataSet* d = tela_->Q_Recebimento_Titulo;
  if (!d->Editing()) return;
  const double acrescimos =
      NumeroBancoDetalhe(d, "ACRESCIMO1") + NumeroBancoDetalhe(d, "ACRESCIMO2");
  const double descontos = NumeroBancoDetalhe(d, "DESCONTO1") + NumeroBancoDetalhe(d, "DESCONTO2");
  if (Radio_Bruto->Checked())
    d->FieldByName("VALOR_LIQUIDO")
        ->SetAsFloat(NumeroBancoDetalhe(d, "VALOR_BRUTO") + acrescimos - descontos);
  else
    d->FieldByName("VALOR_BRUTO")
        ->SetAsFloat(NumeroBancoDetalhe(d, "VALOR_LIQUIDO") - acrescimos + descontos);
}

// Any field other than the first three falls to Label_CD2, so only the four account fields may be
// passed.
void TF_Recebimento_Titulo_Banco_Detalhe::DescricaoConta(TDBEdit* Campo) {
  TLabel* rotulo = Campo == DBEdit11   ? Label_CA1
                   : Campo == DBEdit12 ? Label_CA2
                   : Campo == DBEdit13 ? Label_CD1
                                       : Label_CD2;
  const Variant conta = Campo->Field() ? Campo->Field()->Value() : Variant();
  // Blanked first, so that an empty or unknown account does not keep the previous description.
  rotulo->Caption = "";
  if (conta.IsNull()) return;
  auto q = AbreQuery(kSqlDescricaoConta,
                     {{"conta", conta}, {"empresa", tela_->DBLookupComboBox1->KeyValue()}});
  if (!q->IsEmpty()) rotulo->Caption = q->FieldByName("DESCRICAO")->AsString();
}

void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(TDBEdit* Campo) {
  if (Campo->CanFocus()) Campo->SetFocus();
  const Variant conta = PesquisaPalavra(kSqlPesquisaContaBancoDetalhe, 2,
                                        {{"empresa", tela_->DBLookupComboBox1->KeyValue()}});
  if (conta.IsNull()) return;
  TDataSet* d = tela_->Q_Recebimento_Titulo;
  // The dataset must be in edit mode before the field can be assigned, and the user may search
  // without having typed anything.
  if (!d->Editing()) d->Edit();
  Campo->Field()->SetValue(conta);
  DescricaoConta(Campo);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  // Recalculated before the totals and checks, so both work with the current amounts.
  Atualiza_Valor();
  TDataSet* d = tela_->Q_Recebimento_Titulo;
  if (d->Editing()) {
    // ACRESCIMOS and DESCONTOS are the combined columns shown in the bank form's grid; they are
    // stored with the row and must follow the single amounts.
    d->FieldByName("ACRESCIMOS")
        ->SetAsFloat(NumeroBancoDetalhe(d, "ACRESCIMO1") + NumeroBancoDetalhe(d, "ACRESCIMO2"));
    d->FieldByName("DESCONTOS")
        ->SetAsFloat(NumeroBancoDetalhe(d, "DESCONTO1") + NumeroBancoDetalhe(d, "DESCONTO2"));
  }
  const struct {
    const char* valor;
    TDBEdit* conta;
    const char* mensagem;
  } exigidas[] = {{"ACRESCIMO1", DBEdit11, "Falta Conta Acréscimo 1 !"},
                  {"ACRESCIMO2", DBEdit12, "Falta Conta Acréscimo 2 !"},
                  {"DESCONTO1", DBEdit13, "Falta Conta Desconto 1 !"},
                  {"DESCONTO2", DBEdit14, "Falta Conta Desconto 2 !"}};
  // An account is required only for an amount above zero: an ACRESCIMO1 of 5.00 with DBEdit11
  // empty is refused, while 0 needs no account.
  for (const auto& e : exigidas)
    if (NumeroBancoDetalhe(d, e.valor) > 0 && Trim(e.conta->Text()).empty())
      Recusa(e.mensagem, mtError);
  // The user may save without changing anything; both paths below still expect a row in edit mode.
  if (!d->Editing()) d->Edit();
  if (!tela_->devolucao) {
    TF_DetailGrid2::B_GravaClick(Sender);
  } else {
    // A goods return keeps its own transaction, which the base save would
    // commit: the row goes to the work table within it, so that what the
    // clerk typed is what the settlement records.
    d->Post();
    // Written at once, because the bank form's Total reads the sum from the work table as soon as
    // this form closes.
    d->ApplyUpdates();
    d->CommitUpdates();
    Close();
  }
  // Marks the form as saved, against the 0 set by B_SairClick.
  Tag = 1;
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TObject* Sender) {
  ExecutaOnExit();
  Atualiza_Valor();
  if (!tela_->devolucao) {
    TF_DetailGrid2::B_SairClick(Sender);
  } else {
    // As in saving, a goods return goes round the base class and only closes the form.
    Close();
  }
  Tag = 0;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  // For a goods return Action keeps the value it came in with.
  if (!tela_->devolucao) TF_DetailGrid2::FormClose(Sender, Action);
}

}  // namespace vorta

/*
 * Lets other code create, change or delete a payable title through the list and detail forms,
 * without showing the list. The object holds one list for its whole life, and each operation first
 * reopens that list's query through Abre, by key. The detail then works on the same query, so
 * Titulo() is both what the caller fills in and what the clerk edits. The caller's restrictions
 * travel as a callback left on the detail. MostraNovo expects InsereTitulo to have run before it;
 * NovoTitulo does the two in order.
 */
#include "finance/payables/AberturaTituloPagar.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

constexpr const char* kSqlTituloGravado = R"sql(
SELECT /*PRG #4043*/ 1 FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlFornecedor = R"sql(
SELECT /*PRG #4043*/ RAZAO_SOCIAL, CGC, TIPO_PESSOA FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// A supplier the caller set, not typed: its name, tax id and person type as
// the supplier edit's exit would have written them (the modality's payee
// comes from them).
void CompletaFornecedor(TQuery& t) {
  const Variant fornecedor = t.FieldByName("CODIGO_FORNECEDOR")->Value();
  // A tax id already present means the supplier's data is filled in, and nothing is read or
  // overwritten.
  if (fornecedor.IsNull() || !t.FieldByName("CGC_FORNECEDOR")->IsNull()) return;
  auto f = AbreQuery(kSqlFornecedor, {{"CODIGO_FORNECEDOR", fornecedor}});
  if (f->IsEmpty()) return;
  // A name the caller supplied is kept; the tax id and person type come from the supplier's
  // record.
  if (t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->IsNull())
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetValue(f->FieldByName("RAZAO_SOCIAL")->Value());
  t.FieldByName("CGC_FORNECEDOR")->SetValue(f->FieldByName("CGC")->Value());
  t.FieldByName("TIPO_PESSOA_FORNECEDOR")->SetValue(f->FieldByName("TIPO_PESSOA")->Value());
}

void Abre(TF_Titulo_Pagar& l, const Variant& chave, const Variant& empresa) {
  TQuery* q = l.Q_TituloPagar;
  q->Close();
  // Puts back the list's base statement in case a filter changed it, and does so before the
  // parameters, which belong to the text in place.
  q->SQL.SetText(l.sql_titulo_pagar);
  q->ParamByName("CHAVE").SetValue(chave);
  q->ParamByName("EMPRESA").SetValue(empresa);
  q->ParamByName("USUARIO").SetAsString(UsuarioAtual());
  // All three flags are on, so that a title is not sought in one state only.
  for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
    q->ParamByName(estado).SetAsString("S");
  q->Open();
}

}  // namespace

TAberturaTituloPagar::TAberturaTituloPagar(TComponent* Dono) {
  lista_ = make<TF_Titulo_Pagar>(Dono ? Dono : &Application(), "F_Titulo_Pagar");
  F_Titulo_Pagar = lista_;
  lista_->SQL_INICIAL_Filtro = lista_->Q_TituloPagar->SQL.Text();
  lista_->Q_Empresa->Close();
  lista_->Q_Empresa->Open();
}

TAberturaTituloPagar::~TAberturaTituloPagar() {
  // Leaves the global alone if another list has taken it over since.
  if (F_Titulo_Pagar == lista_) F_Titulo_Pagar = nullptr;
  lista_->Free();
}

TF_Titulo_Pagar_Detalhe& TAberturaTituloPagar::Detalhe() const { return *lista_->Detalhe(); }

TQuery& TAberturaTituloPagar::Titulo() const { return *lista_->Q_TituloPagar; }

void TAberturaTituloPagar::Aplica(const TOpcoesTituloPagar& Opcoes) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.v_nota_entrada_fechado = Opcoes.NotaFechada;
  // The callback keeps its own copy of the options, so the caller's may be temporary. It also
  // holds this object, which must still exist when the detail calls it.
  d.RestricoesDoChamador = [this, Opcoes] { Restringe(Opcoes); };
}

// Only takes away: an option left false changes nothing and does not give back what an earlier
// call removed.
void TAberturaTituloPagar::Restringe(const TOpcoesTituloPagar& Opcoes) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  if (Opcoes.SemNovo) {
    d.B_Novo->SetVisible(false);
    d.B_Novo->SetEnabled(false);
    d.Novo1->Visible = false;
    d.Novo1->Enabled = false;
    // The menu item's shortcut goes too, so that the keyboard offers no way round the hidden
    // button.
    d.Novo1->ShortCut = scNone;
  }
  if (Opcoes.OrigemSomenteLeitura) {
    d.RG_Origem->ReadOnly = true;
    d.RG_Origem->SetEnabled(false);
  }
  if (Opcoes.FornecedorTravado) {
    d.DBEdit2->SetEnabled(false);
    d.b_Fornecedor->SetEnabled(false);
  }
  if (Opcoes.LocalSomenteLeitura) d.DBEdit7->ReadOnly = true;
}

TQuery& TAberturaTituloPagar::InsereTitulo(const TCamposTitulo& Campos) {
  // Key 1 is no title: the list opens with none, on its parameters.
  Abre(*lista_, Variant(1), Variant(0));
  lista_->titulo = true;
  TQuery& t = Titulo();
  t.Insert();
  // The row must already be in insert to take the values. It is not posted here, so the caller can
  // still change it through the returned query.
  for (const auto& [campo, valor] : Campos) t.FieldByName(campo)->SetValue(valor);
  return t;
}

Variant TAberturaTituloPagar::MostraNovo(const TOpcoesTituloPagar& Opcoes) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  TQuery& t = Titulo();
  // Read before the form opens, since the query may stand on another row afterwards. The key is
  // returned whether or not the clerk saved, so it does not prove that the title exists.
  const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  if (t.State() == dsInsert) CompletaFornecedor(t);
  d.AtivaOuDesativa = true;
  Aplica(Opcoes);
  d.MainTable = &t;
  d.ShowModal();
  return chave;
}

Variant TAberturaTituloPagar::NovoTitulo(const TCamposTitulo& Campos,
                                         const TOpcoesTituloPagar& Opcoes) {
  InsereTitulo(Campos);
  return MostraNovo(Opcoes);
}

bool TAberturaTituloPagar::Posiciona(const Variant& Chave) {
  Abre(*lista_, Chave, Variant(0));
  return !Titulo().IsEmpty();
}

bool TAberturaTituloPagar::AlteraTitulo(const Variant& Chave, const TOpcoesTituloPagar& Opcoes) {
  // An unknown key returns false before a form is shown or an option applied.
  if (!Posiciona(Chave)) return false;
  Aplica(Opcoes);
  lista_->B_AlteraClick(lista_->B_Altera);
  return true;
}

bool TAberturaTituloPagar::ExcluiTitulo(const Variant& Chave, TQuery& Titulos) {
  if (!Posiciona(Chave)) return false;
  // True means that the title was found and handed to the detail for deletion; the outcome of the
  // deletion is not reported.
  lista_->v_origem.assign(1, 'O');
  Detalhe().ExcluiRegistro(&Titulos);
  return true;
}

Variant TAberturaTituloPagar::NovoTituloDevolucao(double Empresa, double Cliente, double Valor) {
  TF_Titulo_Pagar& l = *lista_;
  // The query opens on the first company of Q_Empresa, and on the caller's only if there is none.
  // The refund itself keeps the caller's company in v_EmpresaDevolucao.
  const Variant empresa = l.Q_Empresa->IsEmpty()
                              ? Variant(Empresa)
                              : l.Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
  Abre(l, Variant(0), empresa);
  l.utiliza_devolucao = 1;
  l.v_EmpresaDevolucao = Empresa;
  l.v_ClienteDevolucao = Cliente;
  l.v_ValorDevolucao = Valor;
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.AtivaOuDesativa = true;
  d.b_parcela->SetEnabled(false);
  TQuery& t = Titulo();
  t.Insert();
  const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  d.MainTable = &t;
  d.ShowModal();
  // Unlike MostraNovo, this looks for the key in the table once the form has closed: a cancelled
  // entry returns Null, and a key comes back only for a title that was saved.
  if (chave.IsNull() ||
      AbreQuery(kSqlTituloGravado, {{"SEQUENCIAL_TITULO_PAGAR", chave}})->IsEmpty())
    return Variant();
  return chave;
}

}  // namespace vorta

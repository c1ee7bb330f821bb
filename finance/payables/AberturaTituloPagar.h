#pragma once
// How every screen works with one payable title: the payables list is
// created hidden into F_Titulo_Pagar for one action (with its detail), the
// action runs - a new title entered on the detail, a title changed or looked
// at through the list's own change, a title deleted - and the list is freed
// with the opener, also when the action fails.
//
//   TAberturaTituloPagar abertura;
//   if (!abertura.AlteraTitulo(chave, {}))
//     MessageDlg("Usuário não possui direitos para alterar este vencimento !", ...);
//
// The goods-return wizard enters its title inside the transaction it holds
// (NovoTituloDevolucao): the payables then open, commit and roll back
// nothing, and the title stands or falls with the wizard's return.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;

// What the detail lets the person do with the title the caller hands it.
struct TOpcoesTituloPagar {
  bool SemNovo = true;               // no "&Novo": the detail serves this title only
  bool OrigemSomenteLeitura = true;  // the caller decides where the title comes from
  bool FornecedorTravado = false;    // the supplier and its search
  bool LocalSomenteLeitura = false;  // the local company (DBEdit7)
  bool NotaFechada = false;          // the title of a closed note: everything locked
};

using TCamposTitulo = std::vector<std::pair<std::string, Variant>>;

class TAberturaTituloPagar {
 public:
  // The list and its detail, owned by Dono (the application when none).
  explicit TAberturaTituloPagar(TComponent* Dono = nullptr);
  ~TAberturaTituloPagar();
  TAberturaTituloPagar(const TAberturaTituloPagar&) = delete;
  TAberturaTituloPagar& operator=(const TAberturaTituloPagar&) = delete;

  TF_Titulo_Pagar& Lista() const { return *lista_; }
  TF_Titulo_Pagar_Detalhe& Detalhe() const;
  TQuery& Titulo() const;

  // The list opened on no title (the search of one key the list never
  // gives), a title inserted with the list's defaults and Campos written
  // over them; the record stays in insert for the detail.
  TQuery& InsereTitulo(const TCamposTitulo& Campos);
  // The detail shown modally on the title being entered, to be completed
  // and saved or left there; the key the title had (Null when none).
  Variant MostraNovo(const TOpcoesTituloPagar& Opcoes);
  Variant NovoTitulo(const TCamposTitulo& Campos, const TOpcoesTituloPagar& Opcoes);
  // The list on that title alone, open, settled and overdue alike; false
  // when the user does not see it.
  bool Posiciona(const Variant& Chave);
  // The title changed (or only looked at, as the list's change decides);
  // false when the user does not see it.
  bool AlteraTitulo(const Variant& Chave, const TOpcoesTituloPagar& Opcoes);
  // The title deleted through the caller's dataset of titles (its own
  // update object), with the detail's question and transaction; false when
  // the user does not see it.
  bool ExcluiTitulo(const Variant& Chave, TQuery& Titulos);
  // The goods-return wizard's title: the company's first allowed company,
  // the customer as supplier, the returned value, entered in return mode
  // inside the caller's transaction. The key when the title was stored,
  // Null otherwise.
  Variant NovoTituloDevolucao(double Empresa, double Cliente, double Valor);

 private:
  void Aplica(const TOpcoesTituloPagar& Opcoes);
  void Restringe(const TOpcoesTituloPagar& Opcoes);
  TF_Titulo_Pagar* lista_ = nullptr;
};

}  // namespace vorta

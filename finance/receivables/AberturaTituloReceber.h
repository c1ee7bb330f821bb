#pragma once
// How a screen works with one receivable title: the receivables list is
// created hidden into F_Titulo_Receber_Novo (with its detail) for one
// action, opened on one title or none, the action runs (a new title on the
// detail, a title changed or only looked at) and the list is freed with the
// opener, also when the action fails.
//
//   TListaTituloReceber lista;
//   lista.Abre(empresa, chave, "S", "S", "S");
//   lista.SomenteLeitura();
//   lista.Lista().B_Altera->Click();
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"

namespace vorta {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

class TListaTituloReceber {
 public:
  // The list and its detail, owned by Dono (the application when none).
  explicit TListaTituloReceber(TComponent* Dono = nullptr);
  ~TListaTituloReceber();
  TListaTituloReceber(const TListaTituloReceber&) = delete;
  TListaTituloReceber& operator=(const TListaTituloReceber&) = delete;

  TF_Titulo_Receber_Novo& Lista() const { return *lista_; }
  TF_Titulo_Receber_Novo_Detalhe& Detalhe() const;

  // The list on one title (Chave), or on none (-1), for the company (0:
  // every one) and the open, settled and overdue flags ('S' or 'N').
  void Abre(const Variant& Empresa, const Variant& Chave, const std::string& Aberto,
            const std::string& Liquidado, const std::string& Vencido);
  // The detail only shows the title: every control locked but the leave
  // button, no new title, instalments, save or instruction deletion.
  void SomenteLeitura();

 private:
  TF_Titulo_Receber_Novo* lista_ = nullptr;
};

}  // namespace vorta

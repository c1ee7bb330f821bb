/*
 * Builds what the screen's parts share: lists reopened for a given note, child lists made of
 * query, update object and data source, and buttons tied to the screen's methods.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta::detalhe_entrada_antiga {

// The parameter changes while the query is closed, so the rows held afterwards are those of the
// note passed.
void Reabre(TQuery* q, const Variant& nota) {
  q->Close();
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  q->Open();
}

TListaNota CriaLista(TComponent* tela, const char* query, const char* update, const char* fonte,
                     const char* sql) {
  TListaNota l;
  l.Q = QueryDaTela(tela, query, sql);
  l.Upd = AtualizacaoDaQuery(tela, update, l.Q, {});
  l.DS = FonteDe(tela, fonte, l.Q);
  return l;
}

TSpeedButton* BotaoTela(TF_Nota_Entrada_Detalhe* tela, const char* nome, TWinControl* pai,
                        const char* titulo, THandler handler, const char* dica) {
  TSpeedButton* b = Botao(tela, nome, pai, titulo, dica);
  b->OnClick = [tela, handler](TObject* s) { (tela->*handler)(s); };
  return b;
}

}  // namespace vorta::detalhe_entrada_antiga

/*
 * Turns the search box text into a Locate on the open item set, by code or by name; a blank box or
 * a closed or empty set leaves the grid where it is.
 */
#include "incoming/PesquisaItensNotaEntrada.h"

#include <string>

#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

void LocalizaItemNotaEntrada(TQuery& Itens, TEdit& Pesquisa, bool PorCodigo, const Variant& Nota) {
  const std::string texto = Pesquisa.Text();
  if (texto.empty() || !Itens.Active() || Itens.IsEmpty()) return;
  if (PorCodigo) {
    // The code is a number in the fixed format; anything else empties the box.
    const double codigo = TextoParaValor(texto, -1);
    // Unreadable text yields -1, and the digits-only comparison also turns away text such as
    // "12a".
    if (codigo < 0 || SomenteNumeros(texto) != texto) {
      Pesquisa.SetText("");
      return;
    }
    Itens.Locate("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL", {Nota, Variant(codigo)});
  } else {
    Itens.Locate("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL", {Nota, Variant(texto)},
                 loCaseInsensitive | loPartialKey);
  }
}

}  // namespace vorta

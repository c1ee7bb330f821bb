# The romaneio tab's vehicle search narrows the fleet by a word of the
# description typed in any case, or by the plate, and the vehicle chosen
# lands in the field with its description and crew.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
string(FIND "${console}" "> select ComboBox1 Placa" placa)
string(SUBSTRING "${console}" 0 ${placa} palavra)
host_flow_expect_seen("A word of the description does not find the vehicles that have it"
  "> show\n== Pesquisa  \\(TF_PesquisaGlobal2\\) ==\n.*ComboBox2: \"Contendo\".*\\| Descrição \\| Código \\| Placa \\| Motorista \\| Transporte \\|\n +> +1\\| Caminhão truck frigorífico \\| 4 \\| ASD7F89 \\|  \\| Terceiro \\|\n +2\\| Caminhão truck frigorífico \\| 5 \\| ZXC1V23 \\|  \\| Terceiro \\|\n[^|]*focus"
  "${palavra}")
string(SUBSTRING "${console}" ${placa} -1 resto)
string(FIND "${resto}" "> click OK" ok)
string(SUBSTRING "${resto}" 0 ${ok} pela_placa)
host_flow_expect_seen("A part of the plate does not find its vehicle alone"
  "\\| Descrição \\| Código \\| Placa \\| Motorista \\| Transporte \\|\n +> +1\\| Carreta frigorífica \\| 2 \\| GHJ3K45 \\| Marcos Vinícius Rocha \\| Terceiro \\|\n[^|]*focus"
  "${pela_placa}")
host_flow_last_show(escolhido)
host_flow_expect_seen("The vehicle chosen is not in the field with its description and crew"
  "Veículo: \"2\"\n +\\[Pesquisar Veículo\\]\n +DBText_Veiculo: \"Carreta frigorífica\" \\(read-only\\)\n +Motorista: \"33\"\n +\\[Pesquisar Motorista\\]\n +DBText_Motorista: \"Marcos Vinícius Rocha\""
  "${escolhido}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
